#pragma once

#include <QString>

namespace shell {

inline constexpr const char *kHelpFileName = "sbktuserhelp.chm";

// Opens the help file of the data folder with the desktop's program for it; tells the user
// when the file is missing or nothing could open it.
void openHelpFile(const QString &dataDir);

} // namespace shell
