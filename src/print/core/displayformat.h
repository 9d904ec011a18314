#pragma once

#include "print/core/template.h"

#include <QDate>
#include <QVariant>

namespace print {

// The picture of a long date, also how a date prints without a display format.
inline constexpr const char *kLongDatePicture = "yyyy'年'mm'月'dd'日'";

// The text of one expression's value under an item's display format.
QString formatValue(const QVariant &value, const DisplayFormat &format);

// Date pictures in the designer's notation: yyyy, yy, mm, m, dd, d; quoted words are copied.
QString formatDate(const QDate &date, const QString &picture);

} // namespace print
