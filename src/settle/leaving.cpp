/*
 * Watches the application's focus changes with `area` as the connection's context, so the
 * connection ends with it, and runs the action when focus moves from inside the area to another
 * widget of its window.
 */
#include "settle/leaving.h"

#include <QApplication>
#include <QWidget>

namespace settle {

void whenLeft(QWidget *area, std::function<void()> action) {
    const auto inside = [area](const QWidget *widget) {
        return widget && (widget == area || area->isAncestorOf(widget));
    };
    QObject::connect(qApp, &QApplication::focusChanged, area,
                     [area, inside, action = std::move(action)](QWidget *from, QWidget *to) {
                         if (inside(from) && to && !inside(to) && to->window() == area->window())
                             action();
                     });
}

} // namespace settle
