/*
 * Installs two kinds of event filter, each parented to the widget it watches so it is deleted with
 * that widget. One turns Enter in an entry box into a Tab, so the focus follows the window's tab
 * order. The other turns an unmodified Enter on a button into a click. Both swallow the Enter
 * press they handle and let every other event through.
 */
#include "common/enterkey.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace common {
namespace {

class EnterMovesFocus : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // A Tab moves the focus exactly as the window's tab order says. A date picker would
        // take it to its own next section, so the window gets it instead.
        QObject *receiver = watched;
        if (auto *picker = qobject_cast<QAbstractSpinBox *>(watched))
            receiver = picker->window();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &tab);
        return true;
    }
};

class EnterPresses : public QObject {
  public:
    explicit EnterPresses(QAbstractButton *button) : QObject(button), m_button(button) {}

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keypad Enter carries KeypadModifier, so that bit is masked out. Shift+Enter or
        // Ctrl+Enter is left to the button's usual handling.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // A disabled button still swallows the key, so Enter on it does nothing rather than
        // passing on to a default button.
        if (m_button->isEnabled())
            m_button->click();
        return true;
    }

  private:
    QAbstractButton *m_button;
};

} // namespace

void enterMovesFocus(QWidget *box) {
    box->installEventFilter(new EnterMovesFocus(box));
}

void enterPresses(QAbstractButton *button) {
    button->installEventFilter(new EnterPresses(button));
}

} // namespace common
