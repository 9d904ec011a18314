#pragma once

#include "common/sheets/sheet.h"

#include <QByteArray>
#include <optional>

namespace exporting {

// The sheet as an Excel workbook of one worksheet: the captions as a frozen, bold header row;
// numbers stored as numbers (rounded to the decimals their column shows) and dates as dates, each
// shown with the Excel form of its column's picture; text as text; columns as wide as their widest
// text, a Chinese character counting twice. The bytes of the file, or none when libxlsxwriter fails
// (`error` says why).
std::optional<QByteArray> xlsxBytes(const Sheet &sheet, QString *error);

} // namespace exporting
