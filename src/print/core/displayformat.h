#pragma once

#include "print/core/template.h"

#include <QDate>
#include <QVariant>

namespace print {

// The picture of a long date, also how a date prints without a display format.
inline constexpr const char *kLongDatePicture = "yyyy'年'mm'月'dd'日'";

// The text of one expression's value under an item's display format.
QString formatValue(const QVariant &value, const DisplayFormat &format);

// The value an item that shows one expression holds when the report is written as a sheet: a
// number rounded as the format prints it (null for a zero the format hides), with the decimals it
// prints in `decimals` (-1 for a number printed as it is); a date; otherwise the text shown, null
// when it is empty.
QVariant sheetValue(const QVariant &value, const DisplayFormat &format, const QString &shown,
                    int *decimals);

// Date pictures in the designer's notation: yyyy, yy, mm, m, dd, d; quoted words are copied.
QString formatDate(const QDate &date, const QString &picture);

} // namespace print
