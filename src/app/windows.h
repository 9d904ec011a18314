#pragma once

#include <QString>

namespace app {

// Starts the windows on a data folder: one running copy per folder, splash, store, login, main
// window. Returns the program's exit status: 0 when the user leaves, 1 when the store cannot be
// opened or the login is given up after three wrong passwords.
int runWindows(int argc, char **argv, const QString &dataDir);

} // namespace app
