#include "settle/core/rent.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace settle {
namespace {

// Bringing a value to 15 significant digits moves it by less than 1e-14 of itself, so it can
// change the rounding to a whole number only for a value that close to a half. A summary rounds
// a rent for every movement of every contract; elsewhere the text conversion is skipped.
bool nearHalf(double cents) {
    const double fraction = std::abs(cents - std::trunc(cents));
    return std::abs(fraction - 0.5) < 1e-9 * std::max(1.0, std::abs(cents));
}

} // namespace

double finishRent(double rent, Rounding rounding) {
    double cents = rent * 100;
    if (rounding == Rounding::SignificantCents && nearHalf(cents))
        cents = QString::number(cents, 'g', 15).toDouble();
    const double rounded = std::trunc(cents < 0 ? cents - 0.5 : cents + 0.5) / 100;
    return rounded > 0 ? rounded : 0.0;
}

} // namespace settle
