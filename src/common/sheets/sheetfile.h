#pragma once

#include "common/sheets/sheet.h"

#include <QString>

namespace exporting {

enum class FileKind { Excel, Csv };

// The file name's ending of each kind, with its point.
QString suffixOf(FileKind kind);

// Writes the sheet into the file as an Excel workbook or as CSV, whole or not at all (see
// saveFile). An empty text when written, else what went wrong, in Chinese.
QString writeSheet(const Sheet &sheet, const QString &path, FileKind kind);

} // namespace exporting
