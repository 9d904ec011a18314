#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

namespace common {

// One value as a CSV field: empty for an empty value, a number in its shortest exact decimal
// form, text quoted when it holds a comma, a quote or a line break.
QString csvField(const QVariant &value);

// A header line with the column names, then one line per row, each ending in a line break.
QString csvText(const QStringList &columns, const QList<QVariantList> &rows);

} // namespace common
