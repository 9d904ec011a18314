#pragma once

#include <QString>

namespace common {

// The one rule for every amount the program computes or shows: a value is taken at its
// 15-significant-digit decimal form (so 1.115, stored in binary as 1.11499999…, counts as 1.115
// and 0.045 × 5 as 0.225) and rounded half away from zero to the places wanted. The computation
// rounds rents with it, and the grids, the printed reports and the exported files show numbers
// with it, so a figure reads the same wherever it appears.

// The value rounded so to `decimals` places (0 to 9).
double roundDecimal(double value, int decimals);

// A rent or other amount rounded so to cents.
inline double roundMoney(double value) {
    return roundDecimal(value, 2);
}

// The value rounded so, written with exactly `decimals` places, no digit grouping, a minus for a
// negative value that does not round to 0 (never "-0.00").
QString decimalText(double value, int decimals);

} // namespace common
