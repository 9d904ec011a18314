#pragma once

#include "app/invocation.h"

namespace app {

// Starts the windows on the invocation's data folder and store (see storeAddress): one running
// copy per folder, splash, store, login, main window. Returns the program's exit status: 0 when
// the user leaves, 1 when the store cannot be opened or the login is given up after three wrong
// passwords.
int runWindows(int argc, char **argv, const Invocation &invocation);

} // namespace app
