#pragma once

#include "common/core/gridcolumn.h"

#include <QList>

namespace shell {

// How the account window's grid shows the users (sbpass): name, right, password; an export of
// the table follows it.
QList<common::GridColumn> accountGrid();

} // namespace shell
