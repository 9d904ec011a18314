/*
 * Turns expression values into printed text and into sheet cell values under an item's
 * DisplayFormat. Number formats also accept numbers stored as text, and date formats go through
 * store::toDate. A value that neither format can read falls back to plain printing or to the text
 * already shown. Null values give empty text and null cells on both paths.
 */
#include "print/core/displayformat.h"

#include "common/core/money.h"
#include "store/database.h"
#include "store/storedvalues.h"

#include <cmath>
#include <optional>

namespace print {
namespace {

// Stored numbers may arrive as text; a number format still applies to them.
std::optional<double> parsedNumber(const QVariant &value) {
    // Values the store already holds as numbers skip the text parse; anything else is read as
    // trimmed text, so " 12.5 " becomes 12.5 and "abc" is no number.
    if (store::isNumberValue(value))
        return value.toDouble();
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

QString formatNumber(const QVariant &value, const DisplayFormat &format) {
    const auto number = parsedNumber(value);
    // Text that is no number prints unchanged, even under a number format.
    if (!number)
        return value.toString();
    // Zero is judged after rounding: 0.004 with two decimals rounds to 0 and prints nothing when
    // zeros are hidden.
    if (format.hideZeros && common::roundDecimal(*number, format.decimals) == 0)
        return {};
    return common::decimalText(*number, format.decimals);
}

QString formatPlain(const QVariant &value, const DisplayFormat &format) {
    if (value.typeId() == QMetaType::QDate)
        return formatDate(value.toDate(), QString::fromUtf8(kLongDatePicture));
    if (store::isNumberValue(value)) {
        // Without a number format a number prints with up to 15 significant digits, which is
        // enough to show 0.1 + 0.2 as 0.3.
        const double number = value.toDouble();
        return format.hideZeros && number == 0 ? QString() : QString::number(number, 'g', 15);
    }
    return value.toString();
}

QVariant textValue(const QString &shown) {
    return shown.isEmpty() ? QVariant() : QVariant(shown);
}

} // namespace

QVariant sheetValue(const QVariant &value, const DisplayFormat &format, const QString &shown,
                    int *decimals) {
    *decimals = -1;
    // decimals was set to -1 before this first return, so every path except the rounded number
    // reports -1.
    if (value.isNull())
        return {};
    switch (format.kind) {
    case DisplayFormat::Kind::Number: {
        const auto number = parsedNumber(value);
        // A number format over text that is no number keeps the shown text as the cell.
        if (!number)
            return textValue(shown);
        const double rounded = common::roundDecimal(*number, format.decimals);
        if (format.hideZeros && rounded == 0)
            return {};
        *decimals = format.decimals;
        // The cell holds the rounded value, so 1.236 with two decimals becomes 1.24 in the sheet,
        // as it does on paper.
        return rounded;
    }
    case DisplayFormat::Kind::Date: {
        const QDate date = store::toDate(value);
        return date.isValid() ? QVariant(date) : textValue(shown);
    }
    case DisplayFormat::Kind::Text:
        break;
    }
    // Text formats keep dates and numbers typed; only other values become the shown text.
    if (value.typeId() == QMetaType::QDate)
        return value;
    if (store::isNumberValue(value))
        return format.hideZeros && value.toDouble() == 0 ? QVariant() : QVariant(value.toDouble());
    return textValue(shown);
}

QString formatValue(const QVariant &value, const DisplayFormat &format) {
    if (value.isNull())
        return {};
    switch (format.kind) {
    case DisplayFormat::Kind::Number:
        return formatNumber(value, format);
    case DisplayFormat::Kind::Date: {
        const QDate date = store::toDate(value);
        return date.isValid() ? formatDate(date, format.datePicture) : value.toString();
    }
    case DisplayFormat::Kind::Text:
        break;
    }
    return formatPlain(value, format);
}

QString formatDate(const QDate &date, const QString &picture) {
    QString text;
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = picture.indexOf(c, i + 1);
            // An unclosed quote copies the rest of the picture as words.
            const qsizetype stop = end < 0 ? picture.size() : end;
            text += picture.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        qsizetype run = 1;
        // Counts a run of the same letter regardless of case, so MM and mm both mean a two-digit
        // month.
        while (i + run < picture.size() && picture[i + run].toLower() == c.toLower())
            ++run;
        const QChar letter = c.toLower();
        if (letter == u'y') {
            // Four or more y give the full year; fewer give its last two digits, zero-padded.
            text += run >= 4 ? QString::number(date.year())
                             : QStringLiteral("%1").arg(date.year() % 100, 2, 10, QChar(u'0'));
        } else if (letter == u'm' || letter == u'd') {
            const int number = letter == u'm' ? date.month() : date.day();
            // Two or more m or d zero-pad to two digits: month 3 gives 3 under m and 03 under mm.
            text += run >= 2 ? QStringLiteral("%1").arg(number, 2, 10, QChar(u'0'))
                             : QString::number(number);
        } else {
            // Any other run, unknown letters included, is copied as it stands.
            text += picture.mid(i, run);
        }
        i += run;
    }
    return text;
}

} // namespace print
