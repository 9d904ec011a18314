#include "common/enterkey.h"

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
        // A Tab moves the focus exactly as the window's tab order says.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(watched, &tab);
        return true;
    }
};

} // namespace

void enterMovesFocus(QWidget *box) {
    box->installEventFilter(new EnterMovesFocus(box));
}

} // namespace common
