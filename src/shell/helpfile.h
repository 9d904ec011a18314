#pragma once

#include <QString>

namespace shell {

inline constexpr const char *kHelpFileName = "sbktuserhelp.chm";

// What 帮助信息 opens: a compiled help file when it lies in the data folder or the
// program's folder, otherwise the user guide that comes with the program (beside the program in
// a build or a portable copy, under share/rental/guide when installed). Empty when there is
// neither.
QString helpDocument(const QString &dataDir, const QString &programDir);

// Opens it with the desktop's program for it; tells the user when there is none or nothing
// could open it.
void openHelp(const QString &dataDir, const QString &programDir);

} // namespace shell
