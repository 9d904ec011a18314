#pragma once

#include "common/sheets/sheet.h"

#include <QVariant>

namespace exporting {

// A stored value as a cell of a column shown with `picture`: a date picture makes a date, a
// number picture a number; without a picture the value's own type decides. Null and empty text make
// an empty cell; what does not read as its picture wants stays text.
Cell toCell(const QVariant &value, const QString &picture);

// The cell's text as the grid shows it (a Figure with its own picture).
QString shownText(const Cell &cell, const QString &picture);

} // namespace exporting
