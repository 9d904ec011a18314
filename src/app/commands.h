#pragma once

#include "app/invocation.h"

namespace app {

// The program's usage, with the list of commands.
QString programHelp();

// Runs a headless command on the data folder: parses its words, opens the store, runs it.
// Returns the exit status.
int runCommand(const Invocation &invocation);

} // namespace app
