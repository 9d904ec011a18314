/*
 * Gathers what an import wrote. The row counts and ignored fields come from the imported tables
 * themselves. The contracts by settled flag and the span of movement dates are queried from the
 * store, and the findings come from store::checkStore. summaryLines then renders all of it as
 * lines for the user, with the table counts separated by tabs.
 */
#include "import/core/importsummary.h"

#include "store/database.h"

#include <QDir>

namespace importer {

ImportSummary summarize(store::Database &db, const QString &folder,
                        const QList<ImportedTable> &tables) {
    ImportSummary summary;
    summary.folder = folder;
    for (const ImportedTable &table : tables) {
        summary.rows.append({table.name, table.rows.size()});
        for (const QString &field : table.ignoredFields)
            summary.ignoredFields << table.name + u'.' + field;
    }
    // Contracts are grouped by their settled flag. Any flag other than the two known ones,
    // including a null one, counts as other.
    for (const store::Row &row :
         db.rows(QStringLiteral("SELECT jz, count(*) FROM sp2 GROUP BY jz"))) {
        const QString flag = row.value(0).toString();
        const qint64 count = row.value(1).toLongLong();
        if (flag == QStringLiteral("否"))
            summary.openContracts += count;
        else if (flag == QStringLiteral("是"))
            summary.settledContracts += count;
        else
            summary.otherContracts += count;
    }
    // An aggregate query returns one row even over an empty table, with both values null.
    const store::Row range =
        db.rows(QStringLiteral("SELECT min(datea), max(datea) FROM czb")).value(0);
    summary.firstMovement = store::toDate(range.value(0));
    summary.lastMovement = store::toDate(range.value(1));
    summary.findings = store::checkStore(db);
    return summary;
}

QStringList summaryLines(const ImportSummary &summary) {
    QStringList lines{
        QStringLiteral("已从 %1 导入数据表：").arg(QDir::toNativeSeparators(summary.folder)),
        QStringLiteral("数据表\t行数")};
    for (const auto &[table, rows] : summary.rows)
        lines << QStringLiteral("%1\t%2").arg(table).arg(rows);
    QString contracts = QStringLiteral("合同：未结帐 %1 个，已结帐 %2 个")
                            .arg(summary.openContracts)
                            .arg(summary.settledContracts);
    // The unknown-flag count appears only when it is above zero, so a clean import shows just the
    // open and settled counts.
    if (summary.otherContracts > 0)
        contracts += QStringLiteral("，结帐标志不明 %1 个").arg(summary.otherContracts);
    lines << contracts;
    // Only the first date's validity is checked; both dates come from the same query.
    lines << (summary.firstMovement.isValid() ? QStringLiteral("出入库日期：%1 至 %2")
                                                    .arg(store::dateText(summary.firstMovement),
                                                         store::dateText(summary.lastMovement))
                                              : QStringLiteral("出入库日期：没有出入库记录"));
    if (!summary.ignoredFields.isEmpty())
        lines << QStringLiteral("未导入的字段（本程序不用）：%1")
                     .arg(summary.ignoredFields.join(QStringLiteral("、")));
    if (summary.findings.isEmpty()) {
        lines << QStringLiteral("检查：没有发现问题");
    } else {
        lines << QStringLiteral("检查：发现 %1 个问题，请核对：").arg(summary.findings.size());
        lines << store::findingLines(summary.findings);
    }
    return lines;
}

} // namespace importer
