#pragma once

#include "app/invocation.h"

class QTextStream;

namespace store {
class Database;
}

namespace app {

// The program's usage, with the list of commands.
QString programHelp();

// Whether the invocation's command draws pages, and so needs a GUI application (off screen).
bool commandDrawsPages(const Invocation &invocation);

// Runs a headless command on the data folder: parses its words, brings to an end what a program
// that died left in the folder, opens the store, runs it. Returns the exit status.
int runCommand(const Invocation &invocation);

// The same on a store already open, as the program would run it (benchmarks): `words` are the
// command's name and its own words.
int runCommandOn(store::Database &db, const QStringList &words, QTextStream &out, QTextStream &err);

} // namespace app
