#pragma once

#include "store/address.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// What the program was asked to do: the data folder, and a headless command with its words,
// or none for the windows.
struct Invocation {
    QString dataDir;
    bool dataDirGiven = false; // by --data-dir; otherwise the default folder
    QString store;             // a server store's address given by --store, checked; or empty
    QStringList command;       // the command's name, then its own words; empty: start the windows
    bool help = false;         // --help before any command
    bool version = false;      // --version before any command
    QString problem;           // set when the words make no sense (exit status kUsage)
};

// Reads the program's own options (those before the command); `arguments` starts with the
// program's name, as the system hands them over. `defaultDataDir` serves when --data-dir is not
// given.
Invocation parseInvocation(const QStringList &arguments, const QString &defaultDataDir);

// The store the program works on: the one given by --store, else the one the data folder keeps
// (see store::keptAddress), else the folder's own file. Nothing and `problem` set when the kept
// address cannot be used.
std::optional<store::Address> storeAddress(const Invocation &invocation, QString *problem);

} // namespace app
