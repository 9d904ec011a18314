#pragma once

#include <QString>
#include <QVariant>

namespace entry {

// A stored number as an entry box holds it while it is edited: every digit it has, so that
// saving an untouched box stores the same number again (the display formats round); a zero or
// a missing number as an empty box.
QString editText(const QVariant &value);

} // namespace entry
