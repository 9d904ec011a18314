#pragma once

#include "common/sheets/sheet.h"

#include <QByteArray>

namespace exporting {

// The sheet as CSV in UTF-8 with a byte-order mark, so spreadsheet programs on a Chinese desktop
// read it as UTF-8: the captions, then every row with each cell as the grid shows it, quoted
// where it holds a comma, a quote or a line break.
QByteArray csvBytes(const Sheet &sheet);

} // namespace exporting
