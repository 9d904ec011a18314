#pragma once

#include <algorithm>

namespace settle {

enum class Rounding {
    // Customer statements: the rent is rounded half away from zero to cents.
    Cents,
    // Summaries: rent × 100 is first brought to its 15-significant-digit decimal value, so a
    // product such as 100.49999999999999 (from 1.005 × 100) counts as 100.5 and rounds up.
    SignificantCents,
};

// Rounds a rent to cents and turns a negative one into 0.
double finishRent(double rent, Rounding rounding);

// Days that bear rent. A negative count (stop days beyond the interval, a movement after the
// cut-off date) bears none; multiplied through, it would turn a negative balance into rent.
inline double rentDays(double days) {
    return std::max(days, 0.0);
}

} // namespace settle
