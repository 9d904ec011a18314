#pragma once

#include "common/sheets/sheet.h"
#include "common/sheets/sheetfile.h"

class QWidget;

namespace common {

// Saves a sheet into a file the user picks: the save dialog proposes the sheet's name in the last
// folder used, an existing file is replaced only after the question, and a write that fails says
// why and leaves no half-written file. Whether the file was written.
bool saveSheetAs(QWidget *parent, const exporting::Sheet &sheet, exporting::FileKind kind);

// The question before a file is replaced.
QString replaceQuestion(const QString &path);

} // namespace common
