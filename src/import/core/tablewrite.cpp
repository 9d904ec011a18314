#include "import/core/tablewrite.h"

#include "import/core/refusal.h"
#include "store/database.h"
#include "store/directaccess.h"
#include "store/upgrade.h"

#include <QDir>

namespace importer {
namespace {

// The tables whose rows are a yard's own records, with the words that count them; a new store
// has none of them.
struct Records {
    const char *table;
    const char *counted;
};
constexpr Records kRecords[] = {
    {"sp2", "合同 %1 个"},    {"czb", "出入库记录 %1 条"}, {"sp1", "材料 %1 种"},
    {"sp3", "押金 %1 笔"},    {"sp4", "租金 %1 笔"},       {"czb1", "维修费 %1 条"},
    {"czb2", "赔偿费 %1 条"},
};

} // namespace

void requireNoRecords(store::Database &db) {
    QStringList held;
    for (const Records &records : kRecords) {
        const qint64 rows = db.scalar(QStringLiteral("SELECT count(*) FROM ") +
                                      store::identifier(QLatin1String(records.table)))
                                .toLongLong();
        if (rows > 0)
            held << QString::fromUtf8(records.counted).arg(rows);
    }
    if (!held.isEmpty())
        throw Refusal(
            QStringLiteral("数据文件夹 %1 的数据库中已有数据（%2），只能导入到新建的数据库中")
                .arg(QDir::toNativeSeparators(db.dataDir()), held.join(QStringLiteral("、"))));
}

void writeImportedTables(store::Database &db, const QList<ImportedTable> &tables) {
    store::Transaction transaction(db);
    // Decided inside the writing transaction, so that nothing can slip in between.
    requireNoRecords(db);
    for (const ImportedTable &table : tables) {
        db.emptyTable(table.name); // the installation defaults of the settings and accounts
        store::appendRows(db, table.name, table.columns, table.rows,
                          [](const QVariantList &row, store::BulkWrite &write) {
                              for (const QVariant &value : row)
                                  write.value(value);
                          });
    }
    store::upgradeSchema(db);
    transaction.commit();
}

} // namespace importer
