#pragma once

#include "settle/core/calculationmethod.h"
#include "settle/core/movement.h"
#include "settle/core/rent.h"
#include "settle/core/statementrow.h"

#include <QList>
#include <optional>

namespace settle {

// What a computation needs besides the movements. The defaults are those of the customer
// statement; the summaries read the movements in MovementOrder::Summary, keep the stored prices
// and name the contract's customer on the closing rows. Every rent is rounded by one rule
// (finishRent), whichever of them computes it.
struct Options {
    Method method = Method::LookBack;
    QDate cutOff;                           // end of every material's last interval
    std::optional<QString> closingCustomer; // unset: the customer of the first movement
};

// The statement of a contract: per material (in the order the movements come), one row per
// movement and, under the look-back methods, a closing row. Every movement given counts; the
// cut-off date ends each material's last interval. The statements and summaries give only the
// movements up to the cut-off date (readMovements).
QList<StatementRow> computeStatement(const QList<Movement> &movements, const Options &options);

} // namespace settle
