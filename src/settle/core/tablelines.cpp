#include "settle/core/tablelines.h"

#include "store/database.h"

namespace settle {

QVariant TableLines::value(qsizetype line, const QString &column) const {
    const qsizetype index = columns.indexOf(column);
    return index < 0 ? QVariant() : lines.at(line).at(index);
}

void replaceRows(store::Database &db, const TableLines &lines) {
    QStringList columns;
    for (const QString &column : lines.columns)
        columns << store::identifier(column);
    const QString placeholders = QStringLiteral("?,").repeated(columns.size() - 1) + u'?';

    store::Transaction transaction(db);
    db.emptyTable(lines.table);
    db.execBatch(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(store::identifier(lines.table), columns.join(u','), placeholders),
                 lines.lines);
    transaction.commit();
}

} // namespace settle
