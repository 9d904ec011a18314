#pragma once

#include "import/core/paradoxtable.h"
#include "store/schema.h"

#include <QString>
#include <QVariant>

namespace importer {

// A field's value as the store's column takes it, or why it does not fit there (without the
// place, which the caller names). An empty field stays null.
struct ColumnValue {
    QVariant value;
    QString problem; // empty when the value fits
};

ColumnValue columnValue(const ParadoxValue &value, const store::Column &column);

} // namespace importer
