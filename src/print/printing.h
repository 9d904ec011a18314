#pragma once

#include "print/core/prepared.h"

#include <functional>

class QWidget;

namespace print {

// Prints prepared pages through the print dialog; `preview` is what the dialog's 预览 does.
// With no printer installed the user is told so and nothing prints (PDF output needs none).
void printWithDialog(const PreparedReport &report, int currentPage,
                     const std::function<void()> &preview, QWidget *parent);

// Whether any printer is installed; tells the user when none is.
bool havePrinter();

} // namespace print
