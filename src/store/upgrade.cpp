#include "store/upgrade.h"

#include "store/database.h"

namespace store {
namespace {

struct Addition {
    QString table;
    QStringList sought;  // any one of them present counts as found
    QList<Column> added; // in this order when none is found
};

// A column present under another letter case counts as present: adding it again
// would fail, since the store's names are not case-sensitive.
bool hasAny(const QStringList &columns, const QStringList &sought) {
    for (const QString &name : sought)
        if (columns.contains(name, Qt::CaseInsensitive))
            return true;
    return false;
}

void apply(Database &db, const Addition &step) {
    if (hasAny(db.columns(step.table), step.sought))
        return;
    for (const Column &column : step.added)
        db.addColumn(step.table, column.name, column.type);
}

const QList<Addition> &additions() {
    const auto real = [](const char *name) {
        return Column{QString::fromLatin1(name), ColumnType::Float, 0};
    };
    const auto date = [](const char *name) {
        return Column{QString::fromLatin1(name), ColumnType::Date, 0};
    };
    const auto text = [](const char *name, int width) {
        return Column{QString::fromLatin1(name), ColumnType::Text, width};
    };
    static const QList<Addition> all = {
        {"sp1", {"kc1", "nowkc", "kc"}, {real("kc1"), real("nowkc"), real("kc")}},
        {"czbtem", {"a10"}, {real("a10")}},
        {"czb", {"a10"}, {real("a10")}},
        {"sp1", {"numsb"}, {real("numsb")}},
        {"sp2", {"bz"}, {text("bz", 120)}},
        {"czbtem", {"Dbegin"}, {date("Dbegin"), date("Dend")}},
        {"srf", {"lqsoftnow"}, {text("lqsoftnow", 100)}},
    };
    return all;
}

bool exists(Database &db, const QString &sql) {
    return db.scalar(QStringLiteral("SELECT EXISTS (%1)").arg(sql)).toBool();
}

} // namespace

bool addedByUpgrade(const QString &table, const QString &column) {
    for (const Addition &step : additions())
        if (step.table == table)
            for (const Column &added : step.added)
                if (added.name.compare(column, Qt::CaseInsensitive) == 0)
                    return true;
    // czbtem1 takes all its columns from czbtem.
    return table == QLatin1String("czbtem1");
}

void upgradeSchema(Database &db) {
    Transaction transaction(db);
    const QList<Addition> &steps = additions();
    // The numsb step runs after the column exists and before the columns of sp2 are looked at.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        apply(db, steps[i]);
        if (steps[i].sought == QStringList{QStringLiteral("numsb")} &&
            exists(db, QStringLiteral("SELECT 1 FROM sp1 WHERE numsb IS NULL")))
            db.exec(QStringLiteral("UPDATE sp1 SET numsb=4 WHERE numsb IS NULL"));
    }
    // czbtem1 takes the columns of czbtem when the program starts, before this upgrade: a column
    // added here reaches it now, or no date-range statement could be stored until the next start.
    if (db.columns(QStringLiteral("czbtem1")) != db.columns(QStringLiteral("czbtem")))
        db.rebuildAs(QStringLiteral("czbtem1"), QStringLiteral("czbtem"));
    // Work-table rows live in each connection's copies: rows a stored work table holds are shown
    // nowhere.
    for (const QString &table : schema::workTables) {
        const QString stored = db.dialect().storedTable(table);
        if (exists(db, QStringLiteral("SELECT 1 FROM ") + stored))
            db.exec(QStringLiteral("DELETE FROM ") + stored);
    }
    // A store made before the indexes gains them; on a current store this changes nothing.
    for (const Index &index : schema::indexes())
        if (!db.dialect().hasIndex(db, index.name))
            db.exec(schema::createIndexSql(index));
    transaction.commit();
}

} // namespace store
