#pragma once

#include "print/core/report.h"

namespace store {
class Database;
}

namespace master {

// The printed contract list: every contract, or those whose customer name or number holds the
// search text, as the contract window lists them, under the company's title. Throws store::Error.
print::Report contractListReport(store::Database &db, const QString &search);

} // namespace master
