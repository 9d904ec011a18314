#include "settle/core/worktable.h"

#include "settle/core/tablelines.h"
#include "store/database.h"

namespace settle {
namespace {

QVariant number(const std::optional<double> &value) {
    return value ? QVariant(*value) : QVariant();
}

} // namespace

QVariantList workRowValues(const StatementRow &row) {
    return {row.material,
            store::dateValue(row.date),
            row.name,
            number(row.quantity),
            row.balance,
            row.days,
            row.price,
            row.rent,
            number(row.items),
            row.itemBalance,
            number(row.stopDays),
            number(row.dailyRent),
            row.runningRent,
            row.customer,
            store::dateValue(row.begin),
            store::dateValue(row.end)};
}

QList<QVariantList> workRows(const QList<StatementRow> &rows) {
    QList<QVariantList> values;
    values.reserve(rows.size());
    for (const StatementRow &row : rows)
        values.append(workRowValues(row));
    return values;
}

QString tableName(WorkTable table) {
    return table == WorkTable::Statement ? QStringLiteral("czbtem") : QStringLiteral("czbtem1");
}

const QStringList &workColumns() {
    static const QStringList columns = {"numa", "datea", "namea",  "a1",  "a2", "a3",
                                        "a4",   "a5",    "a6",     "a7",  "a8", "a9",
                                        "a10",  "khm",   "Dbegin", "Dend"};
    return columns;
}

void writeWorkTable(store::Database &db, WorkTable table, const QList<StatementRow> &rows) {
    replaceRows(db, {tableName(table), workColumns(), workRows(rows)});
}

} // namespace settle
