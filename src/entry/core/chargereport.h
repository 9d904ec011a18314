#pragma once

#include "entry/core/chargekind.h"
#include "master/core/contract.h"
#include "print/core/report.h"

namespace store {
class Database;
}

namespace entry {

// The printed repair-fee or compensation statement of a contract: its lines as the statement
// window lists them, under the title the company settings give the kind. Throws store::Error.
print::Report chargeStatementReport(store::Database &db, const ChargeKind &kind,
                                    const master::Contract &contract);

} // namespace entry
