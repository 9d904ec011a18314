#pragma once

#include "app/invocation.h"

namespace app {

// The program's usage, with the list of commands.
QString programHelp();

// Whether the invocation's command draws pages, and so needs a GUI application (off screen).
bool commandDrawsPages(const Invocation &invocation);

// Runs a headless command on the data folder: parses its words, opens the store, runs it.
// Returns the exit status.
int runCommand(const Invocation &invocation);

} // namespace app
