/*
 * Builds the three-panel status bars of windows and keeps them current. A StatusPanels object is a
 * child of its QStatusBar, makes the three labels, and refills them from statusTexts() every
 * second through its timer. mirroredStatusBar gives a window its own bar with such panels.
 */
#include "common/statuspanels.h"

#include "common/core/clock.h"
#include "common/core/session.h"

#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace common {
namespace {
const char *const kVendorNotice = "岚岳软件开发中心为您服务";
}

QString clockText(const QDateTime &moment) {
    static const QStringList weekdays = {"星期一", "星期二", "星期三", "星期四",
                                         "星期五", "星期六", "星期日"};
    const QDate date = moment.date();
    const QTime time = moment.time();
    // Numbers are inserted without leading zeros, and two spaces separate the date from the time.
    return QStringLiteral("%1年%2月%3日  %4:%5:%6 %7")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second())
        .arg(weekdays.at(date.dayOfWeek() - 1));
}

QStringList statusTexts() {
    return {QStringLiteral("当前用户名:") + Session::userName(), QString::fromUtf8(kVendorNotice),
            clockText(Clock::now())};
}

QStatusBar *mirroredStatusBar(QWidget *window) {
    auto *bar = new QStatusBar(window);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    // The panels object is a child of the bar, so it is deleted with the bar; its pointer is not
    // kept.
    new StatusPanels(bar);
    return bar;
}

StatusPanels::StatusPanels(QStatusBar *bar) : QObject(bar), m_timer(new QTimer(this)) {
    // The user, the notice and the clock share the bar in these proportions; a narrow window
    // cuts each panel's text short rather than letting the texts run into each other.
    const QList<int> shares = {115, 500, 230};
    for (int i = 0; i < shares.size(); ++i) {
        auto *panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("statusPanel%1").arg(i));
        // The Ignored horizontal policy lets the stretch factors, not the text length, set each
        // panel's width.
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        if (i == 1)
            panel->setAlignment(Qt::AlignCenter);
        // The share is the stretch factor, so the clock panel gets 230 of 845 parts of the bar's
        // width.
        bar->addWidget(panel, shares[i]);
        m_panels << panel;
    }
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &StatusPanels::refresh);
    m_timer->start();
    // The first refresh fills the panels at once instead of one second later.
    refresh();
}

void StatusPanels::refresh() {
    const QStringList texts = statusTexts();
    // statusTexts() returns three texts, one for each of the three panels made in the constructor.
    for (int i = 0; i < m_panels.size(); ++i)
        m_panels[i]->setText(texts[i]);
}

} // namespace common
