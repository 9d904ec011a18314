/*
 * Turns stored values into export cells according to their column's display picture, and turns
 * cells back into the text the grid shows. toCell decides a cell's type, shownText renders it, and
 * a Figure renders with its own picture.
 */
#include "common/sheets/cells.h"

#include "common/core/formats.h"
#include "store/database.h"
#include "store/storedvalues.h"

#include <QLocale>
#include <cmath>

namespace exporting {
namespace {

bool isDatePicture(const QString &picture) {
    return picture == QLatin1String(common::format::kDate);
}

Cell textCell(const QVariant &value) {
    const QString text = value.toString();
    return text.isEmpty() ? Cell{} : Cell{text};
}

Cell numberCell(double number) {
    // Infinities and NaN become an empty cell rather than a number.
    return std::isfinite(number) ? Cell{number} : Cell{};
}

} // namespace

Cell toCell(const QVariant &value, const QString &picture) {
    // Invalid and null values give an empty cell before the picture is considered.
    if (!value.isValid() || value.isNull())
        return {};
    if (isDatePicture(picture)) {
        const QDate date = store::toDate(value);
        // A value that does not read as a date stays as its text, or becomes an empty cell when
        // that text is empty.
        return date.isValid() ? Cell{date} : textCell(value);
    }
    if (!picture.isEmpty()) {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        // With any other picture, a value that converts to double becomes a number: text "12.5"
        // under a money picture becomes 12.5, while "abc" stays text.
        return isNumber ? numberCell(number) : textCell(value);
    }
    if (store::isNumberValue(value))
        return numberCell(value.toDouble());
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().isValid() ? Cell{value.toDate()} : Cell{};
    return textCell(value);
}

QString shownText(const Cell &cell, const QString &picture) {
    if (const auto *text = std::get_if<QString>(&cell))
        return *text;
    if (const auto *date = std::get_if<QDate>(&cell))
        return common::formatDate(*date);
    // With no picture or the date picture, a number prints with the fewest digits that read back
    // the same, so 0.1 gives "0.1"; any other picture goes through formatNumber.
    if (const auto *number = std::get_if<double>(&cell))
        return picture.isEmpty() || isDatePicture(picture)
                   ? QString::number(*number, 'f', QLocale::FloatingPointShortest)
                   : common::formatNumber(*number, picture);
    if (const auto *figure = std::get_if<Figure>(&cell))
        return shownText(figure->value, figure->picture);
    return {};
}

} // namespace exporting
