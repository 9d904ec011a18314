#pragma once

#include "common/core/gridcolumn.h"
#include "common/sheets/sheet.h"

namespace store {
class Database;
}

namespace exporting {

// A stored table's rows in their natural order as a sheet: the given grid columns with their
// titles and pictures, or, for a table no grid shows (no columns given), every column under its
// own name, dates shown as dates. Throws store::Error when the table cannot be read.
Sheet tableSheet(store::Database &db, const QString &table,
                 const QList<common::GridColumn> &columns);

} // namespace exporting
