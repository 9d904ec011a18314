#pragma once

#include "print/report.h"

class QWidget;

namespace store {
class Database;
}

namespace print {

struct PrintRequest {
    QWidget *window = nullptr; // the printing window, parent of the preview and the dialogs
    QWidget *grid = nullptr;   // kept from repainting while the report walks its rows
    QString noDataMessage;     // the window's own words for an empty dataset
};

// What every print button does once the window has set the template's texts and visibility:
// tell the user when there is nothing to print; prepare; then the print dialog, whose 预览
// shows the preview window. With no printer installed the user is told so and gets the preview,
// from which the report can still be saved as PDF. Returns whether a report was prepared.
bool runPrintSequence(Report &report, const PrintRequest &request);

// The same for a template that reads the company titles of the store ("dwm.Query1"); a failure
// of the store while reading them is shown and nothing prints.
bool runPrintSequence(Report &report, store::Database &db, const PrintRequest &request);

} // namespace print
