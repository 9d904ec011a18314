/*
 * Builds small widgets for the shell. Each one is created under the given parent, which then owns
 * it, and most are given the object name passed in. shadowedText stacks two labels of one text in
 * a plain box, the shadow created first so the coloured one is painted over it.
 */
#include "shell/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {
namespace {

QLabel *colouredLabel(const QString &text, const QColor &colour, QWidget *parent) {
    auto *line = new QLabel(text, parent);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, colour);
    line->setPalette(palette);
    line->adjustSize();
    return line;
}

} // namespace

QLabel *label(const QString &text, const QString &name, QWidget *parent) {
    auto *result = new QLabel(text, parent);
    result->setObjectName(name);
    return result;
}

QLineEdit *lineEdit(const QString &name, QWidget *parent) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QPushButton *button(const QString &text, const QString &name, QWidget *parent) {
    auto *result = new QPushButton(text, parent);
    result->setObjectName(name);
    result->setAutoDefault(false);
    return result;
}

QWidget *shadowedText(const QString &text, QWidget *parent, int extraPoints, const QColor &colour,
                      const QColor &shadow) {
    auto *box = new QWidget(parent);
    // Only a positive extraPoints changes the font: a 10-point font with 4 extra becomes 14-point
    // bold, while zero or less keeps the inherited font unbolded.
    if (extraPoints > 0) {
        QFont font = box->font();
        font.setPointSize(font.pointSize() + extraPoints);
        font.setBold(true);
        box->setFont(font);
    }
    auto *under = colouredLabel(text, shadow, box);
    auto *over = colouredLabel(text, colour, box);
    under->move(2, 2);
    over->move(0, 0);
    // The labels are placed by hand, not by a layout, so the box is sized to the text plus the
    // 2-pixel shadow offset.
    box->setMinimumSize(over->sizeHint() + QSize(2, 2));
    return box;
}

} // namespace shell
