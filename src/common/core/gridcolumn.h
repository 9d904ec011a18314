#pragma once

#include "common/core/formats.h"

#include <QString>
#include <Qt>

namespace common {

// One column of a grid: the stored field it shows, its title, its display picture and its
// alignment. Plain data, so the cores can say how a table is shown and an export can follow it
// without a window.
struct GridColumn {
    QString field;
    QString title;
    QString format; // a display picture of common/formats.h; empty shows the value as it is
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A column of figures with two decimals, a zero shown as nothing, to the right.
inline GridColumn amountColumn(const char *field, const QString &title) {
    return {QLatin1String(field), title, QString::fromLatin1(format::kMoney),
            Qt::AlignRight | Qt::AlignVCenter};
}

} // namespace common
