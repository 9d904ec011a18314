#pragma once

#include "common/core/outcome.h"

#include <QColor>
#include <QString>
#include <Qt>
#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace store {
class Database;
class ResultSet;
} // namespace store

namespace common {

class GridModel;

// Pieces every window is made of, so they look and behave alike.

// Window frames: a dialog whose only way out is its own buttons, and one with a close box.
inline constexpr Qt::WindowFlags kNoBorderIcons =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
inline constexpr Qt::WindowFlags kCloseBoxOnly = kNoBorderIcons | Qt::WindowCloseButtonHint;

QLabel *label(const QString &text, const QString &name, QWidget *parent);
QLineEdit *lineEdit(const QString &name, QWidget *parent);
// Buttons are pressed by click, their accelerator, or Enter while they have the focus; never as
// a dialog's default by Enter elsewhere.
QPushButton *button(const QString &text, const QString &name, QWidget *parent);

// A line drawn twice, the shadow a few pixels off, as a shadowed title; `extraPoints`
// enlarges (and then bolds) the font.
QWidget *shadowedText(const QString &text, QWidget *parent, int extraPoints = 0,
                      const QColor &colour = Qt::black, const QColor &shadow = Qt::white);

// The coloured panel with the window's heading.
QLabel *headerPanel(QWidget *parent, const QString &text);

// A read-only grid over a result set (objectName DBGrid1), titles centred and blue.
QTableView *makeGrid(QWidget *parent, GridModel *model, store::ResultSet *rows);

// Keeps a window at least as wide as its caption, so the title bar shows all of it.
void fitCaption(QWidget *window);

// Limits a line edit to a number of GBK bytes (the width of the column it edits).
void limitBytes(QLineEdit *edit, int maxBytes);

// A password box: every character shows as "*".
QLineEdit *passwordBox(const QString &name, int maxBytes, QWidget *parent);

// What an entry box takes besides text.
enum class Entry {
    Text,        // any text
    Chinese,     // text; the input method of the settings opens with the focus
    Number,      // a number without sign
    SignedNumber // a number that may start with a minus
};

struct BoxSpec {
    QString name;      // objectName of the box
    QString labelName; // objectName of its label
    QString caption;   // the label's text
    int maxBytes = 0;  // GBK bytes the column holds; 0 for numbers
    Entry entry = Entry::Text;
};

// A labelled entry box of a form: its byte limit, Enter moving to the next control, the
// Chinese input method or the numeric key rule. The label is found with labelOf().
QLineEdit *formBox(QWidget *parent, store::Database &db, const BoxSpec &spec);
QLabel *labelOf(const QLineEdit *edit);

// The refusal of a save when a number box holds text that is not a number (a lone "-" or ".",
// pasted text) or a number larger than any box takes, naming the box by its label; done when
// every box holds a number or nothing.
Outcome checkNumberBoxes(std::initializer_list<const QLineEdit *> boxes);
// The number a checked box holds; an empty box holds 0.
double numberIn(const QLineEdit *box);

struct MaintenanceButtons {
    QPushButton *edit;
    QPushButton *add;
    QPushButton *remove;
    QPushButton *exit;
    QHBoxLayout *row;
};

// 编辑, 添加, 删除 and the exit button in one row; more buttons can be added to the row.
MaintenanceButtons makeButtons(QWidget *parent, const QString &exitCaption);

// The user-right rule of every maintenance and entry window: its add, edit and delete buttons
// are visible only for the entry right; a user without it reads in the row why.
void applyEntryRight(const MaintenanceButtons &buttons);

} // namespace common
