#pragma once

#include "common/core/gridcolumn.h"

#include <QList>

namespace shell {

// How the account window's grid shows the users (sbpass): name and right; an export of the table
// follows it. Passwords are kept hashed, and a hash is no password to show.
QList<common::GridColumn> accountGrid();

} // namespace shell
