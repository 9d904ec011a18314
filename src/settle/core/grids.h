#pragma once

#include "common/core/gridcolumn.h"
#include "settle/core/summarywindowkind.h"

#include <QList>

namespace settle {

// How the settlement windows' grids show their work tables; an export of the table follows them.

// The statement rows (czbtem, and czbtem1 for a date range).
QList<common::GridColumn> statementGrid();
// A summary's result grid (czbhz, czbhz1): numbers with two decimals, a zero shown empty.
QList<common::GridColumn> summaryGrid(const QList<SummaryColumn> &columns);

} // namespace settle
