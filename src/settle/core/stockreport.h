#pragma once

#include "print/core/report.h"

namespace store {
class Database;
}

namespace settle {

// The printed stock list: every catalogue material with its opening stock, the quantity on rent
// and the stock left, as the last count stored them (runStockStatistics). Throws store::Error.
print::Report stockReport(store::Database &db);

} // namespace settle
