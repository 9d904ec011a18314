#include "store/storecopy.h"

#include "store/database.h"
#include "store/directaccess.h"

namespace store {
namespace {

const QStringList kRecordTables = {
    QStringLiteral("sp1"),  QStringLiteral("sp2"), QStringLiteral("czb"), QStringLiteral("czb1"),
    QStringLiteral("czb2"), QStringLiteral("sp3"), QStringLiteral("sp4")};

// A value goes over as its column's type, read as the readers read it; a blank text in a number
// or date column, which the program reads as none, as null; anything else a column does not hold
// (an edit outside the program) goes as it is, for the target to refuse or keep.
void put(const StoredRow &row, int at, const Column &column, BulkWrite &write) {
    if (row.isNull(at) ||
        (column.type != ColumnType::Text && row.value(at).typeId() == QMetaType::QString &&
         row.value(at).toString().trimmed().isEmpty())) {
        write.null();
        return;
    }
    switch (column.type) {
    case ColumnType::Text:
        write.text(row.text(at));
        return;
    case ColumnType::Float:
    case ColumnType::SmallInt: {
        double number = 0;
        if (row.number(at, &number))
            write.number(number);
        else
            write.value(row.value(at));
        return;
    }
    case ColumnType::Date: {
        QDate day;
        if (row.date(at, &day))
            write.date(day);
        else
            write.value(row.value(at));
        return;
    }
    }
}

void copyTable(Database &from, Database &to, const Table &table) {
    // A source of an older layout lacks the later columns: they stay empty in the copy.
    const QStringList present = from.columns(table.name);
    QList<Column> columns;
    QStringList names;
    for (const Column &column : table.columns)
        if (present.contains(column.name, Qt::CaseInsensitive)) {
            columns << column;
            names << column.name;
        }
    const QString stored = from.dialect().storedTable(table.name);
    to.exec(QStringLiteral("DELETE FROM ") + to.dialect().storedTable(table.name));
    const qsizetype rows =
        from.scalar(QStringLiteral("SELECT count(*) FROM ") + stored).toLongLong();
    BulkWrite write(to, table.name, names, rows);
    from.readRows(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                      .arg(names.join(QLatin1Char(',')), stored, from.rowKey()),
                  {}, [&](const StoredRow &row) {
                      for (int i = 0; i < columns.size(); ++i)
                          put(row, i, columns[i], write);
                      write.row();
                  });
}

} // namespace

void copyTables(Database &from, Database &to) {
    for (const Table &table : schema::tables())
        if (!schema::workTables.contains(table.name))
            copyTable(from, to, table);
}

QStringList tablesWithRecords(Database &db) {
    QStringList found;
    for (const QString &table : kRecordTables) {
        const qint64 rows =
            db.scalar(QStringLiteral("SELECT count(*) FROM ") + db.dialect().storedTable(table))
                .toLongLong();
        if (rows > 0)
            found << QStringLiteral("%1（%2 行）").arg(table).arg(rows);
    }
    return found;
}

} // namespace store
