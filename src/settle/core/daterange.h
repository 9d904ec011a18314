#pragma once

#include "settle/core/computation.h"

namespace settle {

// The statement of the days from `start` to the cut-off date, made from the full statement that
// computeStatement gave for the same options: per material an opening row 上期结存 with the
// balance carried into the period, then the material's rows of the period, whose running rent
// restarts after the opening row. Rows after the cut-off date are left out. Each method charges
// the days of the period as its full statement charges them. `start` lies before the cut-off
// date (the chooser refuses anything else).
QList<StatementRow> rangeStatement(const QList<StatementRow> &full, const Options &options,
                                   const QDate &start);

} // namespace settle
