#pragma once

#include "settle/core/tablelines.h"
#include "settle/core/worktable.h"

#include <QTextStream>
#include <QVariant>

namespace store {
class Database;
}

namespace settle {

// One value as a CSV field: empty for an empty value, a number in its shortest exact decimal
// form, text quoted when it holds a comma, a quote or a line break.
QString csvField(const QVariant &value);

// A header line with the column names, then one line per line in its order.
void writeCsv(const TableLines &lines, QTextStream &out);

// A header line with the column names, then one line per row in the order the rows were written.
void writeWorkTableCsv(store::Database &db, WorkTable table, QTextStream &out);

} // namespace settle
