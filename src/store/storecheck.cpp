#include "store/storecheck.h"

#include "store/database.h"
#include "store/storedvalues.h"

namespace store {
namespace {

// Tables whose rows are the user's data; the work tables are scratch, emptied at every start.
QList<Table> dataTables() {
    QList<Table> tables;
    for (const Table &table : schema::tables())
        if (!schema::workTables.contains(table.name))
            tables << table;
    return tables;
}

// Values a reader must find whatever else is empty: a movement's date and quantity.
bool required(const QString &table, const QString &column) {
    return table == QLatin1String("czb") &&
           (column == QLatin1String("datea") || column == QLatin1String("a1"));
}

void structure(Database &db, QList<Finding> &found, QStringList &usable) {
    for (const Table &table : schema::tables()) {
        if (!db.hasTable(table.name)) {
            found << Finding{QStringLiteral("缺少数据表"), table.name, -1, {}, {}};
            continue;
        }
        const QStringList present = db.columns(table.name);
        bool complete = true;
        for (const Column &column : table.columns)
            if (!present.contains(column.name, Qt::CaseInsensitive)) {
                found << Finding{QStringLiteral("缺少字段"), table.name, -1, column.name, {}};
                complete = false;
            }
        if (complete)
            usable << table.name;
    }
}

void values(Database &db, const QStringList &usable, QList<Finding> &found) {
    for (const Table &table : dataTables()) {
        if (!usable.contains(table.name))
            continue;
        for (const Column &column : table.columns) {
            QString condition;
            QString problem;
            if (column.type == ColumnType::Float) {
                condition = badNumberCondition(column.name);
                problem = QStringLiteral("数字无效");
                if (!required(table.name, column.name))
                    condition =
                        QStringLiteral("(%1 IS NOT NULL AND %2)").arg(column.name, condition);
            } else if (column.type == ColumnType::Date) {
                condition = badDateCondition(column.name);
                problem = QStringLiteral("日期无效");
                if (!required(table.name, column.name))
                    condition =
                        QStringLiteral("(%1 IS NOT NULL AND %2)").arg(column.name, condition);
            } else {
                continue;
            }
            for (const Row &row : db.rows(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 "
                                                         "ORDER BY rowid")
                                              .arg(column.name, table.name, condition)))
                found << Finding{problem, table.name, row[0].toLongLong(), column.name,
                                 row[1].isNull() ? QStringLiteral("（空）") : row[1].toString()};
        }
    }
}

void links(Database &db, const QStringList &usable, QList<Finding> &found) {
    const auto all = [&](std::initializer_list<const char *> tables) {
        for (const char *table : tables)
            if (!usable.contains(QLatin1String(table)))
                return false;
        return true;
    };
    const auto report = [&](const QString &problem, const QString &table, const QString &column,
                            const QString &sql) {
        for (const Row &row : db.rows(sql))
            found << Finding{problem, table, row[0].toLongLong(), column, row[1].toString()};
    };
    if (all({"czb", "sp2"}))
        report(QStringLiteral("合同不存在"), QStringLiteral("czb"), QStringLiteral("numa"),
               QStringLiteral("SELECT rowid, numa FROM czb WHERE numa NOT IN (SELECT numa FROM "
                              "sp2) ORDER BY rowid"));
    if (all({"czb", "sp1"}))
        report(QStringLiteral("材料不存在"), QStringLiteral("czb"), QStringLiteral("namea"),
               QStringLiteral("SELECT rowid, namea FROM czb WHERE namea NOT IN (SELECT namea FROM "
                              "sp1) ORDER BY rowid"));
    if (all({"czb", "sp2"}))
        report(QStringLiteral("客户名与出入库数据不一致"), QStringLiteral("sp2"),
               QStringLiteral("khm"),
               QStringLiteral("SELECT sp2.rowid, sp2.numa || '：' || sp2.khm || ' / ' || "
                              "group_concat(DISTINCT czb.khm) FROM sp2 JOIN czb ON czb.numa = "
                              "sp2.numa WHERE czb.khm IS NOT sp2.khm GROUP BY sp2.rowid ORDER BY "
                              "sp2.rowid"));
}

} // namespace

QList<Finding> checkStore(Database &db) {
    QList<Finding> found;
    for (const Row &row : db.rows(QStringLiteral("PRAGMA integrity_check")))
        if (row.value(0).toString() != QLatin1String("ok"))
            found << Finding{QStringLiteral("数据库文件损坏"), {}, -1, {}, row.value(0).toString()};
    QStringList usable;
    structure(db, found, usable);
    values(db, usable, found);
    links(db, usable, found);
    return found;
}

QStringList findingLines(const QList<Finding> &found) {
    QStringList lines{QStringLiteral("问题\t数据表\t行\t字段\t值")};
    for (const Finding &finding : found)
        lines << QStringList{finding.problem, finding.table,
                             finding.rowId < 0 ? QString() : QString::number(finding.rowId),
                             finding.column, finding.value}
                     .join(u'\t');
    return lines;
}

} // namespace store
