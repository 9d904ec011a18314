/*
 * Turns a stored value into entry-box text in the C locale, so the decimal separator is always a
 * point; a null or a zero gives an empty box, anything else its shortest form that reads back to
 * the same double.
 */
#include "entry/core/numbertext.h"

#include <QLocale>

namespace entry {

QString editText(const QVariant &value) {
    const double number = value.toDouble();
    if (value.isNull() || number == 0.0)
        return {};
    return QLocale::c().toString(number, 'f', QLocale::FloatingPointShortest);
}

} // namespace entry
