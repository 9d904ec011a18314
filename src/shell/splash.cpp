/*
 * Paints a frameless splash window of 480 by 280, centred on the primary screen. It fills the
 * window with a vertical blue gradient and draws one bold 20-point line twice, white and then
 * maroon, the second slightly offset so the pair reads as a shadowed title.
 */
#include "shell/splash.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace shell {

Splash::Splash(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("sbstart"));
    setWindowTitle(QStringLiteral("岚岳软件开发中心"));
    resize(480, 280);
    // Without a primary screen the window keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void Splash::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x2a, 0x6f, 0xb0));
    sky.setColorAt(1, QColor(0xc8, 0xe0, 0xf4));
    painter.fillRect(rect(), sky);
    QFont font = painter.font();
    font.setPointSize(20);
    font.setBold(true);
    painter.setFont(font);
    const QString line = QStringLiteral("岚岳软件开发中心为您服务");
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, line);
    painter.setPen(QColor(0x80, 0x00, 0x00)); // maroon, a few pixels to the left: a shadowed title
    painter.drawText(rect().translated(-3, -2), Qt::AlignCenter, line);
}

} // namespace shell
