#pragma once

#include "master/core/contract.h"

#include <QDate>

namespace settle {

// The period options of the statement chooser (check2), by position.
enum class Period {
    Today = 0,         // 当天日期: from the contract's first day to today
    ContractDates = 1, // 合同日期: the contract's own period
    DateRange = 2,     // 日期范围: days the user picks; the statement shows only them
};

struct PeriodDates {
    QDate start;
    QDate cutOff;
};

// The dates the chooser shows when a contract becomes current or the option changes: the
// contract's first day, then today or the contract's last day. A date range starts at the
// contract's first day too, as a proposal, and keeps the cut-off date the user picked.
PeriodDates proposedDates(Period period, const master::Contract &contract, const QDate &today,
                          const PeriodDates &shown);

// Only a date range lets the user pick the dates.
inline bool picksDates(Period period) {
    return period == Period::DateRange;
}

} // namespace settle
