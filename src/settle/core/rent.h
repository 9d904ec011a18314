#pragma once

#include <algorithm>

namespace settle {

// Rounds a rent to cents by the program's one rule for amounts (common::roundMoney) and turns a
// negative one into 0. Statements, date ranges and summaries all charge so, so one contract on
// one day costs the same whichever of them shows it.
double finishRent(double rent);

// Days that bear rent. A negative count (stop days beyond the interval, a movement after the
// cut-off date) bears none; multiplied through, it would turn a negative balance into rent.
inline double rentDays(double days) {
    return std::max(days, 0.0);
}

} // namespace settle
