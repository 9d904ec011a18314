#pragma once

#include "print/core/report.h"
#include "settle/core/customerbalance.h"

namespace store {
class Database;
}

namespace settle {

// The printed customer-balance list as the last count stored it (runCustomerBalance), in the
// order stored: by customer, or by material with a subtotal per material. Throws store::Error.
print::Report balanceReport(store::Database &db, BalanceOrder order);

} // namespace settle
