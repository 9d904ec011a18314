/*
 * Builds a fixed-size about dialog: an enlarged yellow title with the program version, three
 * vendor lines, and a corner-to-corner gradient painted over the whole dialog. A press on the
 * dialog accepts and closes it. VendorLine accepts its own presses, so a press on one of those
 * lines does not reach the dialog.
 */
#include "shell/aboutbox.h"

#include "common/core/version.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace shell {
namespace {

// A vendor line that lights up red under the mouse, as a link does.
class VendorLine : public QLabel {
  public:
    VendorLine(const QString &text, QWidget *parent) : QLabel(text, parent) {
        setCursor(Qt::PointingHandCursor);
        // The text starts white; entering and leaving swap it between red and white.
        paint(Qt::white);
    }

  protected:
    void enterEvent(QEnterEvent *) override { paint(Qt::red); }
    void leaveEvent(QEvent *) override { paint(Qt::white); }
    void mousePressEvent(QMouseEvent *event) override {
        // Accepting the event here keeps it from reaching AboutBox::mousePressEvent, so the box
        // stays open.
        event->accept();
    } // not a click on the picture

  private:
    void paint(const QColor &colour) {
        // Editing a copy of the palette and setting it back recolours only this label's text.
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, colour);
        setPalette(palette);
    }
};

} // namespace

AboutBox::AboutBox(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("sbabout"));
    setWindowTitle(QStringLiteral("岚岳软件为您服务"));
    setFixedSize(420, 260);

    auto *title = new QLabel(
        QStringLiteral("建筑材料租赁管理系统  版本 %1").arg(QLatin1String(common::kProgramVersion)),
        this);
    title->setObjectName(QStringLiteral("Label1"));
    QFont font = title->font();
    // The title's font is the label's own size plus five points, in bold.
    font.setPointSize(font.pointSize() + 5);
    font.setBold(true);
    title->setFont(font);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, Qt::yellow);
    title->setPalette(palette);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addStretch();
    for (const char *line :
         {"岚岳软件开发中心", "模板、脚手架租赁管理软件", "技术支持：请与软件供应商联系"})
        layout->addWidget(new VendorLine(QString::fromUtf8(line), this), 0, Qt::AlignHCenter);
    layout->addStretch();
}

void AboutBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The gradient runs from the top-left colour to the bottom-right one.
    QLinearGradient sky(rect().topLeft(), rect().bottomRight());
    sky.setColorAt(0, QColor(0x10, 0x40, 0x80));
    sky.setColorAt(1, QColor(0x20, 0x80, 0x60));
    painter.fillRect(rect(), sky);
}

void AboutBox::mousePressEvent(QMouseEvent *) {
    accept();
}

} // namespace shell
