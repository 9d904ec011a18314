#pragma once

#include "common/sheets/sheet.h"

class QTableView;

namespace common {

// What a grid shows, read the way the user sees it: the shown columns in their on-screen order.

// The selected cells as lines of tab-separated text, so a paste into a spreadsheet lands in
// cells; a cell inside the selected block that is not selected stays empty. Without a selection,
// the current cell.
QString selectedCellsText(const QTableView *view);

// Every row of the grid under its shown columns, with their captions and display pictures; a
// cell holds the stored value where the model gives it (numbers stay numbers, dates dates),
// else the text shown.
exporting::Sheet gridSheet(const QTableView *view, const QString &name);

} // namespace common
