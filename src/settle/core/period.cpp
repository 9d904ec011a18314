/*
 * Proposes the chooser's dates for each period option; every option starts at the contract's first
 * day.
 */
#include "settle/core/period.h"

namespace settle {

PeriodDates proposedDates(Period period, const master::Contract &contract, const QDate &today,
                          const PeriodDates &shown) {
    switch (period) {
    case Period::Today:
        return {contract.begin, today};
    case Period::ContractDates:
        return {contract.begin, contract.end};
    case Period::DateRange:
        break;
    }
    // A date range reaches here and keeps the cut-off date already shown.
    return {contract.begin, shown.cutOff};
}

} // namespace settle
