#pragma once

#include "entry/core/paymentkind.h"
#include "master/core/contract.h"
#include "print/core/report.h"

namespace store {
class Database;
}

namespace entry {

// The printed list of a contract's deposits or rent payments, as the payment window lists them,
// under the title the company settings give the kind. Throws store::Error.
print::Report paymentListReport(store::Database &db, const PaymentKind &kind,
                                const master::Contract &contract);

} // namespace entry
