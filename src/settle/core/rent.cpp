#include "settle/core/rent.h"

#include <QString>
#include <cmath>

namespace settle {

double finishRent(double rent, Rounding rounding) {
    double cents = rent * 100;
    if (rounding == Rounding::SignificantCents)
        cents = QString::number(cents, 'g', 15).toDouble();
    const double rounded = std::trunc(cents < 0 ? cents - 0.5 : cents + 0.5) / 100;
    return rounded > 0 ? rounded : 0.0;
}

} // namespace settle
