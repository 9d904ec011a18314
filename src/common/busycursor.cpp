#include "common/busycursor.h"

#include <QApplication>
#include <QWidget>

namespace common {

BusyCursor::BusyCursor(QWidget *window) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The closed dialog's hiding and the repaints it asks for are handled before the work, and
    // the whole window is painted anew; no input is taken meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (window)
        window->window()->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

} // namespace common
