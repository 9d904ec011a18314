#pragma once

#include <QString>

namespace app {

// Where the data lives when --data-dir does not say: the program's own folder when it is
// writable and already holds a store (a copy carried around with its data, as the program has
// always been used), otherwise the user's own data folder (`userDir`).
QString defaultDataDir(const QString &programDir, const QString &userDir);

// The folder of the running program's file, found before any application object exists;
// `argv0` serves only where the system cannot say.
QString programDir(const char *argv0);

// The per-user data location of the desktop (~/.local/share/rental on Linux).
QString userDataDir();

} // namespace app
