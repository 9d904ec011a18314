#pragma once

#include "common/core/gridcolumn.h"

#include <QList>

namespace master {

// How the maintenance windows' grids show their tables; an export of the table follows them.

// The material catalogue (sp1): name, price, opening stock, decimals.
QList<common::GridColumn> materialGrid();
// The contracts (sp2): customer, number, settled flag, rental period.
QList<common::GridColumn> contractGrid();

} // namespace master
