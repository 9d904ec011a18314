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

// Whether a value shows as an empty box or cell under a display picture, as 0 does: a required
// number that shows so reads as missing.
bool showsEmpty(double value, const QString &picture);

// No entry box takes a number this large or larger: nine digits before the point are more than
// any amount or quantity of a yard, and far from where sums and products lose their cents.
inline constexpr double kEntryLimit = 1e9;

// The number typed into a box, or why it is refused, naming the box by its caption: text that
// is no number, or a number beyond kEntryLimit. An empty box holds 0.
struct EnteredNumber {
    double value = 0;
    QString refusal;

    bool ok() const { return refusal.isEmpty(); }
};
EnteredNumber readEntry(const QString &text, const QString &caption);

} // namespace common
