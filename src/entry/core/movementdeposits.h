#pragma once

#include "master/core/contract.h"

namespace store {
class Database;
}

namespace entry {

// The deposits received on a contract from its customer (`sp3`), as the entry screen shows
// them beside the movements.
double depositTotal(store::Database &db, const master::Contract &contract);
// "预收押金合计:" and the total in its shortest form (no trailing zeros).
QString depositText(double total);

} // namespace entry
