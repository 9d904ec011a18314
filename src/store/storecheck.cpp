/*
 * Checks a store for problems and lists them as findings: file damage first, then missing tables
 * and columns, which decide the tables whose values, links and rules are queried at all. Each
 * finding carries its problem, table, row key (-1 when no row applies), column and value. The same
 * rule queries serve both the full check and requireRule, which turns a rule's findings into a
 * refusal sentence.
 */
#include "store/storecheck.h"

#include "store/database.h"
#include "store/storedvalues.h"

#include <QStringList>

namespace store {
namespace {

// Tables whose rows are the user's data; the work tables are scratch, emptied at every start.
QList<Table> dataTables() {
    // Kept in schema order, without the names in schema::workTables.
    QList<Table> tables;
    for (const Table &table : schema::tables())
        if (!schema::workTables.contains(table.name))
            tables << table;
    return tables;
}

// Adds to `usable` only tables that have every column, since later queries name those columns;
// column names match whatever their letter case. Objects the dialect reports as foreign come last,
// with only their value filled.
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
QList<std::pair<QString, QString>> conditions(const Database &db, const QString &table,
                                              const Column &column) {
    const QString c = column.name;
    // A date column has one test, whose IS NOT NULL guard lets an empty day pass; other columns
    // that are not floats have none, and a float column is tested both for not being a number and
    // for exceeding kLargestSensibleNumber.
    if (column.type == ColumnType::Date)
        return {{QStringLiteral("日期无效"),
                 QStringLiteral("(%1 IS NOT NULL AND %2)").arg(c, badDateCondition(db, c))}};
    if (column.type != ColumnType::Float)
        return {};
    // czb.datea is required as well: a movement without a day cannot be placed.
    QList<std::pair<QString, QString>> all{
        {QStringLiteral("数字无效"), badNumberCondition(db, table, c)},
        {QStringLiteral("数字过大"), db.dialect().numberAbove(c, kLargestSensibleNumber)}};
    return all;
}

void values(Database &db, const QStringList &usable, QList<Finding> &found) {
    for (const Table &table : dataTables()) {
        if (!usable.contains(table.name))
            continue;
        for (const Column &column : table.columns) {
            QList<std::pair<QString, QString>> tests = conditions(db, table.name, column);
            // Replaces the guarded test, so this column is tested without the IS NOT NULL that
            // conditions adds.
            if (table.name == QLatin1String("czb") && column.name == QLatin1String("datea"))
                tests = {{QStringLiteral("日期无效"), badDateCondition(db, column.name)}};
            // Each test selects the row key and the value of the rows that break it; a null value
            // is shown as the placeholder text.
            for (const auto &[problem, condition] : tests)
                for (const Row &row : db.select(db.rowKey() + QStringLiteral(", ") + column.name,
                                                table.name, Selection::where(condition)))
                    found << Finding{problem, table.name, row[0].toLongLong(), column.name,
                                     row[1].isNull() ? QStringLiteral("（空）")
                                                     : row[1].toString()};
        }
    }
}

// The contracts whose movements name another customer, each as its key and
// "number：customer / the movements' customers".
QList<Row> strangersOfContracts(Database &db) {
    const QString key = QStringLiteral("sp2.") + db.rowKey();
    QList<Row> contracts;
    // Rows come sorted by contract key, then movement customer, so a contract's rows are
    // consecutive: the first builds the line and later ones append. For example, key 5, number A1,
    // customer X, movements of Y and Z give "A1：X / Y,Z". IS DISTINCT FROM also counts a null
    // customer on one side only as a difference.
    for (const Row &row :
         db.rows(QStringLiteral("SELECT DISTINCT %1, sp2.numa, sp2.khm, czb.khm "
                                "FROM sp2 JOIN czb ON czb.numa = sp2.numa WHERE "
                                "czb.khm IS DISTINCT FROM sp2.khm ORDER BY %1, czb.khm")
                     .arg(key))) {
        if (contracts.isEmpty() || contracts.last()[0] != row[0])
            contracts << Row{row[0], row[1].toString() + QStringLiteral("：") + row[2].toString() +
                                         QStringLiteral(" / ") + row[3].toString()};
        else
            contracts.last()[1] = contracts.last()[1].toString() + u',' + row[3].toString();
    }
    return contracts;
}

void links(Database &db, const QStringList &usable, QList<Finding> &found) {
    // True only when every named table passed the structure check, so the queries below never name
    // a missing column.
    const auto all = [&](std::initializer_list<const char *> tables) {
        for (const char *table : tables)
            if (!usable.contains(QLatin1String(table)))
                return false;
        return true;
    };
    const auto report = [&](const QString &problem, const QString &table, const QString &column,
                            const QList<Row> &rows) {
        for (const Row &row : rows)
            found << Finding{problem, table, row[0].toLongLong(), column, row[1].toString()};
    };
    const QString key = db.rowKey();
    if (all({"czb", "sp2"}))
        report(QStringLiteral("合同不存在"), QStringLiteral("czb"), QStringLiteral("numa"),
               db.select(key + QStringLiteral(", numa"), QStringLiteral("czb"),
                         Selection::where(QStringLiteral("numa NOT IN (SELECT numa FROM sp2)"))));
    if (all({"czb", "sp1"}))
        report(QStringLiteral("材料不存在"), QStringLiteral("czb"), QStringLiteral("namea"),
               db.select(key + QStringLiteral(", namea"), QStringLiteral("czb"),
                         Selection::where(QStringLiteral("namea NOT IN (SELECT namea FROM sp1)"))));
    if (all({"czb", "sp2"}))
        report(QStringLiteral("客户名与出入库数据不一致"), QStringLiteral("sp2"),
               QStringLiteral("khm"), strangersOfContracts(db));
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

// Every rule's query yields two columns, row key then value, which findingsOf reads. In the
// duplicates query %1 is the column, %2 the table and %3 the row key; rows with equal trimmed
// names are ordered together.
RuleText ruleText(const Database &db, Rule rule) {
    // Names are compared as the screens compare them before saving: trimmed, letter case kept.
    const QString duplicates =
        QStringLiteral("SELECT %3, %1 FROM %2 WHERE trim(%1) IN (SELECT trim(%1) FROM %2 GROUP "
                       "BY trim(%1) HAVING count(*) > 1) ORDER BY trim(%1), %3");
    const QString key = db.rowKey();
    switch (rule) {
    case Rule::UniqueContracts:
        return {"sp2", "numa", QStringLiteral("合同号重复"),
                duplicates.arg(QStringLiteral("numa"), QStringLiteral("sp2"), key),
                QStringLiteral("数据表 sp2 中合同号“%1”不止一个（第 %2 行），无法分清这些合同，"
                               "无法计算")};
    case Rule::UniqueMaterials:
        return {"sp1", "namea", QStringLiteral("材料名称重复"),
                duplicates.arg(QStringLiteral("namea"), QStringLiteral("sp1"), key),
                QStringLiteral("数据表 sp1 中材料名称“%1”不止一个（第 %2 行），同一种材料会被"
                               "计算两次，无法计算")};
    // The rows beyond the first 15 by row key are the ones over the limit.
    case Rule::MaterialLimit:
        return {"sp1", "namea", QStringLiteral("材料多于 15 种"),
                QStringLiteral("SELECT %1, namea FROM sp1 WHERE %1 NOT IN (SELECT %1 FROM sp1 "
                               "ORDER BY %1 LIMIT 15) ORDER BY %1")
                    .arg(key),
                QStringLiteral("数据表 sp1 中的材料多于 15 种（从“%1”起的第 %2 行），汇总表只能"
                               "列出 15 种，无法计算")};
    // Yields a single row, key -1 and an empty value, only when sbpass has no rows; the column is
    // left empty.
    case Rule::Accounts:
        return {"sbpass", "", QStringLiteral("没有用户帐户"),
                QStringLiteral("SELECT -1, '' WHERE NOT EXISTS (SELECT 1 FROM sbpass)"),
                QStringLiteral("数据表 sbpass 中没有任何用户帐户，谁也无法登录")};
    }
    return {};
}

} // namespace

QList<Finding> findingsOf(Database &db, Rule rule) {
    const RuleText text = ruleText(db, rule);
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
    const QString refusal = ruleText(db, rule).refusal;
    // The accounts sentence has no placeholders, so it is passed without arguments.
    if (rule == Rule::Accounts)
        refuseStore(db, refusal);
    // The refusal names the first finding's value and the rows sharing it; for the material limit
    // every row found is listed. For example, duplicates A at rows 3 and 7 and B at row 4 give "A"
    // with "3、7".
    QStringList rows;
    for (const Finding &finding : found)
        if (finding.value == found.first().value || rule == Rule::MaterialLimit)
            rows << QString::number(finding.rowId);
    refuseStore(db, refusal.arg(found.first().value, rows.join(QStringLiteral("、"))));
}

QList<Finding> checkStore(Database &db) {
    QList<Finding> found;
    for (const QString &damage : db.damage())
        found << Finding{QStringLiteral("数据库文件损坏"), {}, -1, {}, damage};
    QStringList usable;
    structure(db, found, usable);
    values(db, usable, found);
    links(db, usable, found);
    // Rules run only on tables that passed the structure check; the order of this list is the
    // order of their findings.
    for (Rule rule :
         {Rule::UniqueContracts, Rule::UniqueMaterials, Rule::MaterialLimit, Rule::Accounts})
        if (usable.contains(QLatin1String(ruleText(db, rule).table)))
            found << findingsOf(db, rule);
    return found;
}

// One tab-separated header line, then one line per finding, leaving the row field empty for a
// negative key.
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
