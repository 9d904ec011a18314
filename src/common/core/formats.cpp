/*
 * Formats numbers by sectioned display pictures and reads numbers typed into boxes. A picture is
 * split at ';' and each section parsed into a prefix, a leading-digit flag and a count of
 * decimals. Rounding always uses the positive section's decimals, and that rounded value decides
 * whether the zero, negative or positive section is used. Digits come from decimalText, so shown
 * figures follow the same rounding rule as computed ones. readEntry adds the entry limit on top of
 * readNumber.
 */
#include "common/core/formats.h"

#include "common/core/money.h"
#include "common/core/texts.h"
#include "store/database.h"

#include <QStringList>
#include <cmath>

namespace common {
namespace {

struct Section {
    QString prefix;    // literal text before the digits (the minus of "-#0.00")
    bool leadingDigit; // a "0" before the point
    int decimals;
    bool anyDigit; // the section has digit placeholders at all
};

// Text other than '#', '0' and '.' is kept as prefix only before the first placeholder; later text
// is dropped. Example: "-#0.00" gives prefix "-", a leading digit and 2 decimals; a '0' after the
// point counts only as a decimal.
Section parseSection(const QString &picture) {
    Section section{{}, false, 0, false};
    bool afterPoint = false;
    for (const QChar c : picture) {
        if (c == QLatin1Char('#') || c == QLatin1Char('0')) {
            section.anyDigit = true;
            if (afterPoint)
                ++section.decimals;
            else if (c == QLatin1Char('0'))
                section.leadingDigit = true;
        } else if (c == QLatin1Char('.')) {
            afterPoint = true;
        } else if (!section.anyDigit) {
            section.prefix += c;
        }
    }
    return section;
}

QString render(double magnitude, const Section &section) {
    if (!section.anyDigit)
        return section.prefix;
    QString digits = decimalText(magnitude, section.decimals);
    if (!section.leadingDigit && digits.startsWith(QLatin1String("0")))
        digits.remove(0, 1); // "#.00" shows 0.5 as ".50"; "#" shows 0 as nothing
    return section.prefix + digits;
}

// The magnitude as the picture's positive section rounds it.
double roundedMagnitude(double number, const Section &positive) {
    return roundDecimal(std::fabs(number), positive.decimals);
}

} // namespace

QString formatNumber(const QVariant &value, const QString &picture) {
    if (value.isNull() || !value.isValid())
        return {};
    const double number = value.toDouble();
    const QStringList sections = picture.split(QLatin1Char(';'));
    const Section positive = parseSection(sections.value(0));
    const double rounded = roundedMagnitude(number, positive);
    // The zero test uses the rounded value, so a tiny negative takes the zero section: with
    // kMoney, -0.004 rounds to 0.00 and shows the empty third section. Without a third section the
    // positive section renders 0, with no minus.
    if (rounded == 0.0)
        return sections.size() >= 3 ? render(0.0, parseSection(sections[2]))
                                    : render(0.0, positive);
    if (number < 0) {
        // An empty negative section falls back to a minus before the positive section; a non-empty
        // one rounds with its own decimals.
        if (sections.size() >= 2 && !sections[1].isEmpty())
            return render(std::fabs(number), parseSection(sections[1]));
        return QLatin1Char('-') + render(std::fabs(number), positive);
    }
    return render(number, positive);
}

double shownNumber(double value, const QString &picture) {
    const double rounded =
        roundedMagnitude(value, parseSection(picture.section(QLatin1Char(';'), 0, 0)));
    // A rounded zero returns plain 0.0, so no -0.0 comes out; otherwise the input's sign is kept.
    // Example: -1.005 under kMoney gives -1.01.
    return rounded == 0.0 ? 0.0 : std::copysign(rounded, value);
}

QString formatDate(const QDate &date) {
    return store::dateText(date);
}

QString formatValue(const QVariant &value, const QString &picture) {
    // Only the exact date picture selects date formatting; any other non-empty picture is read as
    // a number picture.
    if (picture == QLatin1String(format::kDate)) {
        return formatDate(store::toDate(value));
    }
    if (picture.isEmpty())
        return value.toString();
    return formatNumber(value, picture);
}

std::optional<double> readNumber(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    bool valid = false;
    const double number = trimmed.toDouble(&valid);
    if (!valid || !std::isfinite(number))
        return std::nullopt;
    return number;
}

bool showsEmpty(double value, const QString &picture) {
    // With kMoney, 0.004 shows empty, but 0.005 rounds half away to "0.01" and does not.
    return formatNumber(value, picture).isEmpty();
}

EnteredNumber readEntry(const QString &text, const QString &caption) {
    const std::optional<double> number = readNumber(text);
    if (!number)
        return {0, texts::notANumber(caption)};
    // The limit is on the magnitude, so -1e9 is refused too; a refused entry carries the value 0.
    if (std::fabs(*number) >= kEntryLimit)
        return {0, texts::numberTooLarge(caption)};
    return {*number, {}};
}

} // namespace common
