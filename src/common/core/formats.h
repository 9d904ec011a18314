#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace common {

// Display formats of grids and bound boxes. Each has a positive, a negative and a zero
// section; the zero section is empty, so a zero shows as an empty cell.
namespace format {
inline constexpr const char *kQuantity4 = "#0.0000;-#0.0000;#";
inline constexpr const char *kPrice5 = "#0.00000;-#0.00000;#";
inline constexpr const char *kMoney = "#0.00;-#0.00;#";
inline constexpr const char *kDays = "#0;-#0;#";
inline constexpr const char *kPieces = "#;";
inline constexpr const char *kDate = "yyyy-mm-dd";
} // namespace format

// Formats a number with a sectioned picture ("#0.00;-#0.00;#"): digits after the point
// are fixed by the count of 0 and # there; "0" before the point forces a leading digit.
// A value that rounds to zero takes the zero section. A null value shows empty.
QString formatNumber(const QVariant &value, const QString &picture);

// The number a picture shows: rounded to the picture's decimals as formatNumber rounds it, so a
// value written out as a number reads the same as the grid's text.
double shownNumber(double value, const QString &picture);

// Dates as the grids show them.
QString formatDate(const QDate &date);
// Formats a value by a display picture: a date picture for dates, a number picture otherwise.
QString formatValue(const QVariant &value, const QString &picture);

// The number typed into a box: an empty box holds 0; text that is not a finite number (a lone
// "-" or ".", letters) holds none.
std::optional<double> readNumber(const QString &text);

} // namespace common
