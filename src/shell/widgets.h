#pragma once

#include <QColor>
#include <QString>
#include <Qt>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace shell {

// Window frames: a dialog whose only way out is its own buttons, and one with a close box.
inline constexpr Qt::WindowFlags kNoBorderIcons =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
inline constexpr Qt::WindowFlags kCloseBoxOnly = kNoBorderIcons | Qt::WindowCloseButtonHint;

QLabel *label(const QString &text, const QString &name, QWidget *parent);
QLineEdit *lineEdit(const QString &name, QWidget *parent);
// Buttons are pressed by click or their accelerator, never as a dialog's default by Enter.
QPushButton *button(const QString &text, const QString &name, QWidget *parent);

// A line drawn twice, the shadow a few pixels off, as a shadowed title; `extraPoints`
// enlarges (and then bolds) the font.
QWidget *shadowedText(const QString &text, QWidget *parent, int extraPoints = 0,
                      const QColor &colour = Qt::black, const QColor &shadow = Qt::white);

} // namespace shell
