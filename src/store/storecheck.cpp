#include "store/storecheck.h"

#include "store/database.h"
#include "store/storedvalues.h"

#include <QStringList>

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
    for (const QString &object : db.foreignObjects())
        found << Finding{QStringLiteral("本程序以外的数据库对象"), {}, -1, {}, object};
}

// Each condition on a column with the problem it shows.
QList<std::pair<QString, QString>> conditions(const QString &table, const Column &column) {
    const QString c = column.name;
    if (column.type == ColumnType::Date)
        return {{QStringLiteral("日期无效"),
                 QStringLiteral("(%1 IS NOT NULL AND %2)").arg(c, badDateCondition(c))}};
    if (column.type != ColumnType::Float)
        return {};
    // czb.datea is required as well: a movement without a day cannot be placed.
    QList<std::pair<QString, QString>> all{
        {QStringLiteral("数字无效"), badNumberCondition(table, c)},
        {QStringLiteral("数字过大"),
         QStringLiteral("(typeof(%1) IN ('integer', 'real') AND abs(%1) > %2 AND "
                        "abs(%1) <= 1.7976931348623157e308)")
             .arg(c)
             .arg(kLargestSensibleNumber, 0, 'g', 17)}};
    return all;
}

void values(Database &db, const QStringList &usable, QList<Finding> &found) {
    for (const Table &table : dataTables()) {
        if (!usable.contains(table.name))
            continue;
        for (const Column &column : table.columns) {
            QList<std::pair<QString, QString>> tests = conditions(table.name, column);
            if (table.name == QLatin1String("czb") && column.name == QLatin1String("datea"))
                tests = {{QStringLiteral("日期无效"), badDateCondition(column.name)}};
            for (const auto &[problem, condition] : tests)
                for (const Row &row : db.rows(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 "
                                                             "ORDER BY rowid")
                                                  .arg(column.name, table.name, condition)))
                    found << Finding{problem, table.name, row[0].toLongLong(), column.name,
                                     row[1].isNull() ? QStringLiteral("（空）")
                                                     : row[1].toString()};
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

// A rule: the table it looks at, the problem the check names, the rows that break it, and the
// sentence of a refusal (%1 the first finding's value, %2 the rows found).
struct RuleText {
    const char *table;
    const char *column;
    QString problem;
    QString sql;
    QString refusal;
};

RuleText ruleText(Rule rule) {
    // Names are compared as the screens compare them before saving: trimmed, letter case kept.
    const QString duplicates =
        QStringLiteral("SELECT rowid, %1 FROM %2 WHERE trim(%1) IN (SELECT trim(%1) FROM %2 GROUP "
                       "BY trim(%1) HAVING count(*) > 1) ORDER BY trim(%1), rowid");
    switch (rule) {
    case Rule::UniqueContracts:
        return {"sp2", "numa", QStringLiteral("合同号重复"),
                duplicates.arg(QStringLiteral("numa"), QStringLiteral("sp2")),
                QStringLiteral("数据表 sp2 中合同号“%1”不止一个（第 %2 行），无法分清这些合同，"
                               "无法计算")};
    case Rule::UniqueMaterials:
        return {"sp1", "namea", QStringLiteral("材料名称重复"),
                duplicates.arg(QStringLiteral("namea"), QStringLiteral("sp1")),
                QStringLiteral("数据表 sp1 中材料名称“%1”不止一个（第 %2 行），同一种材料会被"
                               "计算两次，无法计算")};
    case Rule::MaterialLimit:
        return {"sp1", "namea", QStringLiteral("材料多于 15 种"),
                QStringLiteral("SELECT rowid, namea FROM sp1 ORDER BY rowid LIMIT -1 OFFSET 15"),
                QStringLiteral("数据表 sp1 中的材料多于 15 种（从“%1”起的第 %2 行），汇总表只能"
                               "列出 15 种，无法计算")};
    case Rule::Accounts:
        return {"sbpass", "", QStringLiteral("没有用户帐户"),
                QStringLiteral("SELECT -1, '' WHERE NOT EXISTS (SELECT 1 FROM sbpass)"),
                QStringLiteral("数据表 sbpass 中没有任何用户帐户，谁也无法登录")};
    }
    return {};
}

} // namespace

QList<Finding> findingsOf(Database &db, Rule rule) {
    const RuleText text = ruleText(rule);
    QList<Finding> found;
    for (const Row &row : db.rows(text.sql))
        found << Finding{text.problem, QLatin1String(text.table), row[0].toLongLong(),
                         QLatin1String(text.column), row[1].toString()};
    return found;
}

void requireRule(Database &db, Rule rule) {
    const QList<Finding> found = findingsOf(db, rule);
    if (found.isEmpty())
        return;
    const QString refusal = ruleText(rule).refusal;
    if (rule == Rule::Accounts)
        refuseStore(db, refusal);
    QStringList rows;
    for (const Finding &finding : found)
        if (finding.value == found.first().value || rule == Rule::MaterialLimit)
            rows << QString::number(finding.rowId);
    refuseStore(db, refusal.arg(found.first().value, rows.join(QStringLiteral("、"))));
}

QList<Finding> checkStore(Database &db) {
    QList<Finding> found;
    for (const Row &row : db.rows(QStringLiteral("PRAGMA integrity_check")))
        if (row.value(0).toString() != QLatin1String("ok"))
            found << Finding{QStringLiteral("数据库文件损坏"), {}, -1, {}, row.value(0).toString()};
    QStringList usable;
    structure(db, found, usable);
    values(db, usable, found);
    links(db, usable, found);
    for (Rule rule :
         {Rule::UniqueContracts, Rule::UniqueMaterials, Rule::MaterialLimit, Rule::Accounts})
        if (usable.contains(QLatin1String(ruleText(rule).table)))
            found << findingsOf(db, rule);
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
