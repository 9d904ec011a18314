#pragma once

#include "print/core/report.h"

#include <functional>

class QWidget;

namespace print {

struct PrintRequest {
    QWidget *window = nullptr; // the printing window, parent of the preview and the dialogs
    QWidget *grid = nullptr;   // kept from repainting while the report walks its rows
    QString noDataMessage;     // the window's own words for an empty dataset
    QString preparing = QStringLiteral("准备打印"); // what failed, when the store fails
};

// What every print button does once the window has set the template's texts and visibility:
// tell the user when there is nothing to print; prepare; then the print dialog, whose 预览
// shows the preview window. With no printer installed the user is told so and gets the preview,
// from which the report can still be saved as PDF. Returns whether a report was prepared.
bool runPrintSequence(Report &report, const PrintRequest &request);

// The same for the report a builder of the cores makes from the store; a failure of the store
// while building it is shown and nothing prints.
bool runPrintSequence(const std::function<Report()> &build, const PrintRequest &request);

} // namespace print
