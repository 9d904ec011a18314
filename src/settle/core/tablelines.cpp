/*
 * Holds a table's rows as value lists in a fixed column order and rewrites the stored table from
 * them.
 */
#include "settle/core/tablelines.h"

#include "store/database.h"

namespace settle {

QVariant TableLines::value(qsizetype line, const QString &column) const {
    const qsizetype index = columns.indexOf(column);
    // A column absent from columns reads as a null QVariant instead of failing.
    return index < 0 ? QVariant() : lines.at(line).at(index);
}

void replaceRows(store::Database &db, const TableLines &lines) {
    store::Transaction transaction(db);
    db.emptyTable(lines.table);
    // Each line's values are written in list order, so they must follow lines.columns one for one.
    store::appendRows(db, lines.table, lines.columns, lines.lines,
                      [](const QVariantList &line, store::BulkWrite &write) {
                          for (const QVariant &value : line)
                              write.value(value);
                      });
    transaction.commit();
}

} // namespace settle
