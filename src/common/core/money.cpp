#include "common/core/money.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace common {
namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// A value whose scaled magnitude lies below this has at least `decimals` places within its
// 15 significant digits, so those digits and its binary value differ by far less than the
// margin nearHalf leaves.
constexpr double kDirectLimit = 1e15;

// Whether a scaled magnitude lies so close to a half that its binary and its 15-digit decimal
// form may round apart. Elsewhere both round alike and the text conversion is skipped: the
// summaries round a rent for every movement of every contract.
bool nearHalf(double scaled) {
    const double fraction = scaled - std::trunc(scaled);
    return std::abs(fraction - 0.5) < 1e-9 * std::max(1.0, scaled);
}

// A scaled magnitude rounded to whole units straight from its binary value, where that rounds as
// its 15-digit form does; the summaries round a rent this way for nearly every movement.
std::optional<std::int64_t> directUnits(double scaled) {
    if (scaled < kDirectLimit && !nearHalf(scaled))
        return static_cast<std::int64_t>(scaled + 0.5);
    return std::nullopt;
}

// The magnitude rounded to `decimals` places, as the digits of a whole number of 10^-decimals
// (without leading zeros, "0" for nothing).
QByteArray roundedDigits(double magnitude, int decimals) {
    if (const auto units = directUnits(magnitude * kPowersOfTen[decimals]))
        return QByteArray::number(*units);
    // "d.dddddddddddddde±x": the 15 significant digits and the exponent of the first.
    const QByteArray form = QByteArray::number(magnitude, 'e', 14);
    const qsizetype e = form.indexOf('e');
    const QByteArray digits = form.left(1) + form.mid(2, e - 2);
    const int exponent = form.mid(e + 1).toInt();
    // The digits up to the last place wanted; a value with more places than 15 digits hold needs
    // no rounding.
    const int kept = exponent + 1 + decimals;
    if (kept >= digits.size())
        return digits + QByteArray(kept - digits.size(), '0');
    if (kept < 0)
        return QByteArrayLiteral("0");
    std::int64_t whole = kept == 0 ? 0 : digits.left(kept).toLongLong();
    if (digits[kept] >= '5')
        ++whole;
    return QByteArray::number(whole);
}

} // namespace

double roundDecimal(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    // A whole number of units divided by an exact power of ten is the double nearest to the
    // decimal it stands for, as reading that decimal's text would give.
    const auto rounded = [&] {
        if (const auto units = directUnits(std::abs(value) * kPowersOfTen[decimals]))
            return double(*units) / kPowersOfTen[decimals];
        const QByteArray digits = roundedDigits(std::abs(value), decimals);
        return digits.size() <= 15 ? double(digits.toLongLong()) / kPowersOfTen[decimals]
                                   : decimalText(std::abs(value), decimals).toDouble();
    };
    const double magnitude = rounded();
    return value < 0 && magnitude != 0 ? -magnitude : magnitude;
}

QString decimalText(double value, int decimals) {
    if (!std::isfinite(value))
        return QString::number(value);
    QByteArray digits = roundedDigits(std::abs(value), decimals);
    const bool zero = digits == "0";
    if (digits.size() <= decimals)
        digits.prepend(QByteArray(decimals + 1 - digits.size(), '0'));
    if (decimals > 0)
        digits.insert(digits.size() - decimals, '.');
    return QString::fromLatin1(value < 0 && !zero ? '-' + digits : digits);
}

} // namespace common
