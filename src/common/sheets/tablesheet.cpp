/*
 * Reads a stored table through store::ResultSet and turns each row into one cell per shown column
 * with toCell. When no grid columns are given, the schema's own columns stand in, so a table
 * without a grid can still be exported.
 */
#include "common/sheets/tablesheet.h"

#include "common/core/formats.h"
#include "common/sheets/cells.h"
#include "store/resultset.h"
#include "store/schema.h"

namespace exporting {
namespace {

// Every column of the table under its own name; date columns with the date picture.
QList<common::GridColumn> storedColumns(const QString &table) {
    QList<common::GridColumn> columns;
    // An unknown table name gives no columns, and then every row becomes an empty list of cells.
    if (const store::Table *stored = store::schema::table(table))
        for (const store::Column &column : stored->columns)
            columns.append({column.name, column.name,
                            column.type == store::ColumnType::Date
                                ? QString::fromLatin1(common::format::kDate)
                                : QString()});
    return columns;
}

} // namespace

Sheet tableSheet(store::Database &db, const QString &table,
                 const QList<common::GridColumn> &columns) {
    // The result set holds every row of the table in its natural order.
    const QList<common::GridColumn> shown = columns.isEmpty() ? storedColumns(table) : columns;
    const store::ResultSet rows(db, table);
    Sheet sheet{table, {}, {}};
    for (const common::GridColumn &column : shown)
        sheet.columns.append({column.title, column.format});
    sheet.rows.reserve(rows.count());
    for (int row = 0; row < rows.count(); ++row) {
        QList<Cell> cells;
        cells.reserve(shown.size());
        // Cells follow the order of shown, so cell i always belongs to sheet column i, and each
        // keeps that column's picture.
        for (const common::GridColumn &column : shown)
            cells.append(toCell(rows.value(row, column.field), column.format));
        sheet.rows.append(std::move(cells));
    }
    return sheet;
}

} // namespace exporting
