#pragma once

#include <functional>

class QWidget;

namespace settle {

// Runs `action` whenever the focus goes from `area` (or a control inside it, such as a grid's
// cell editor) to another control of the same window. Going to another window (a message box,
// another program) is no leaving: the user comes back to the same place.
void whenLeft(QWidget *area, std::function<void()> action);

} // namespace settle
