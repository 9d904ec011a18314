/*
 * Builds a collator for the Chinese locale of China, for sorting names.
 */
#include "common/core/nameorder.h"

#include <QLocale>

namespace common {

QCollator nameOrder() {
    return QCollator(QLocale(QLocale::Chinese, QLocale::China));
}

} // namespace common
