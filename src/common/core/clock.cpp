/*
 * A fixed moment, held in a function-local static, overrides the system time while it is valid.
 */
#include "common/core/clock.h"

namespace common {
namespace {
QDateTime &fixedTime() {
    static QDateTime fixed;
    return fixed;
}
} // namespace

QDateTime Clock::now() {
    return fixedTime().isValid() ? fixedTime() : QDateTime::currentDateTime();
}

void Clock::set(const QDateTime &fixed) {
    fixedTime() = fixed;
}

} // namespace common
