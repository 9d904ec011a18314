/*
 * Rounding comes first, so a rent that rounds to 0 or below yields 0.0.
 */
#include "settle/core/rent.h"

#include "common/core/money.h"

namespace settle {

double finishRent(double rent) {
    const double rounded = common::roundMoney(rent);
    return rounded > 0 ? rounded : 0.0;
}

} // namespace settle
