#include "fixtures/files.h"
#include "fixtures/tempstore.h"
#include "store/schema.h"
#include "store/upgrade.h"

#include <QTest>

// Older stores gain the later columns at start; a current one is left as it is.
class UpgradeTest : public QObject {
    Q_OBJECT
  private:
    // Replaces a table by an older layout with the given columns.
    static void makeOld(store::Database &db, const QString &table, const QString &columns) {
        // The main. prefix targets the table in the store file; in SQLite an unqualified name
        // resolves to a same-named temp table first.
        db.exec("DROP TABLE main." + table);
        db.exec("CREATE TABLE main." + table + " (" + columns + ")");
    }

    static QList<store::Row> indexes(store::Database &db) {
        // Sorting by name keeps the list order stable, so two snapshots can be compared directly.
        return db.rows("SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'index'"
                       " ORDER BY name");
    }

  private slots:
    // A store made before the indexes gains them, with their columns; a second upgrade changes
    // nothing, the file's bytes included.
    void olderStoreGainsTheIndexes() {
        TempStore temp;
        auto &db = temp.db();
        for (const store::Index &index : store::schema::indexes())
            db.exec("DROP INDEX " + index.name);
        QVERIFY(indexes(db).isEmpty());
        const QStringList columnsBefore = db.columns("czb");

        store::upgradeSchema(db);
        const QList<store::Row> gained = indexes(db);
        // Eight indexes, one per entry of store::schema::indexes(). Adding them must leave czb's
        // columns as they were.
        QCOMPARE(gained.size(), 8);
        QVERIFY(gained.contains(
            store::Row{"czb_contract", "czb",
                       "CREATE INDEX czb_contract ON czb (numa, namea, datea, a8 DESC, a1 DESC)"}));
        QVERIFY(
            gained.contains(store::Row{"sp1_name", "sp1", "CREATE INDEX sp1_name ON sp1 (namea)"}));
        QCOMPARE(db.columns("czb"), columnsBefore);

        const QVariant version = db.scalar("PRAGMA schema_version");
        const QByteArray bytes = readFile(db.filePath());
        store::upgradeSchema(db);
        QCOMPARE(indexes(db), gained);
        // SQLite bumps schema_version on any schema change, so an equal value shows the second
        // upgrade ran no DDL.
        QCOMPARE(db.scalar("PRAGMA schema_version"), version);
        QCOMPARE(readFile(db.filePath()), bytes);
    }

    void olderMaterialTableGainsAllFour() {
        TempStore temp;
        auto &db = temp.db();
        makeOld(db, "sp1", "namea TEXT, dj REAL");
        db.exec("INSERT INTO sp1 VALUES ('钢管', 0.02)");
        db.exec("INSERT INTO sp1 VALUES ('扣件', 0.01)");
        store::upgradeSchema(db);
        QCOMPARE(db.columns("sp1"), QStringList({"namea", "dj", "kc1", "nowkc", "kc", "numsb"}));
        // Both old rows count, so every existing row gets numsb = 4 when the column is added.
        QCOMPARE(db.scalar("SELECT count(*) FROM sp1 WHERE numsb=4").toInt(), 2);
    }

    void oneStockColumnCountsForAllThree_data() {
        QTest::addColumn<QString>("present");
        QTest::newRow("kc1") << "kc1";
        QTest::newRow("nowkc") << "nowkc";
        QTest::newRow("kc") << "kc";
    }

    // Any one of kc1, nowkc or kc stands for all three. With "kc" present the table becomes namea,
    // dj, kc, numsb, and only numsb is added.
    void oneStockColumnCountsForAllThree() {
        QFETCH(QString, present);
        TempStore temp;
        auto &db = temp.db();
        makeOld(db, "sp1", "namea TEXT, dj REAL, " + present + " REAL");
        store::upgradeSchema(db);
        QCOMPARE(db.columns("sp1"), QStringList({"namea", "dj", present, "numsb"}));
    }

    void everyLaterColumnIsAdded() {
        TempStore temp;
        auto &db = temp.db();
        makeOld(db, "czb",
                "khm TEXT, numa TEXT, datea TEXT, namea TEXT, a1 REAL, a2 REAL, a3 REAL, a4 REAL, "
                "a5 REAL, a6 REAL, a7 REAL, a8 REAL, a9 REAL");
        makeOld(db, "czbtem",
                "numa TEXT, datea TEXT, namea TEXT, a1 REAL, a2 REAL, a3 REAL, a4 REAL, a5 REAL, "
                "a6 REAL, a7 REAL, a8 REAL, a9 REAL, khm TEXT");
        makeOld(db, "sp2",
                "khm TEXT, numa TEXT, jz TEXT, begina TEXT, enda TEXT, a1 TEXT, a2 REAL");
        makeOld(db, "srf",
                "srf TEXT, a2 TEXT, a4 TEXT, b1 REAL, b3 REAL, b5 REAL, b6 REAL, b7 REAL, b8 REAL, "
                "b9 REAL, b10 REAL");
        makeOld(db, "czbtem1",
                "numa TEXT, datea TEXT, namea TEXT, a1 REAL, a2 REAL, a3 REAL, a4 REAL, a5 REAL, "
                "a6 REAL, a7 REAL, a8 REAL, a9 REAL, khm TEXT");
        // The upgrade empties this stored czbhz row; the count after it is 0.
        db.exec("INSERT INTO main.czbhz (khm) VALUES ('上次')"); // left in the stored table
        store::upgradeSchema(db);
        QCOMPARE(db.scalar("SELECT count(*) FROM main.czbhz").toInt(), 0);
        QVERIFY(db.columns("czb").contains("a10"));
        // The old czbtem has numa, datea, namea and a1..a9 at positions 0..11 and khm at 12, so
        // mid(12) shows khm followed by the three added columns.
        QCOMPARE(db.columns("czbtem").mid(12), QStringList({"khm", "a10", "Dbegin", "Dend"}));
        QCOMPARE(db.columns("czbtem1"), db.columns("czbtem")); // a date range can be stored now
        QCOMPARE(db.columns("sp2").last(), QStringLiteral("bz"));
        QCOMPARE(db.columns("srf").last(), QStringLiteral("lqsoftnow"));
    }

    void currentStoreIsUnchanged() {
        TempStore temp;
        auto &db = temp.db();
        // Joins every schema statement into one string. value() yields an empty string if there
        // are no rows.
        const QString before = db.rows("SELECT group_concat(sql, ';') FROM sqlite_master")
                                   .value(0)
                                   .value(0)
                                   .toString();
        store::upgradeSchema(db);
        store::upgradeSchema(db);
        QCOMPARE(db.rows("SELECT group_concat(sql, ';') FROM sqlite_master")
                     .value(0)
                     .value(0)
                     .toString(),
                 before);
    }

    // A later column stored in another letter case is the same column: no second add, no error.
    void columnInOtherLetterCaseCountsAsPresent() {
        TempStore temp;
        auto &db = temp.db();
        makeOld(db, "czbtem",
                "numa TEXT, datea TEXT, namea TEXT, a1 REAL, a2 REAL, a3 REAL, a4 REAL, a5 REAL, "
                "a6 REAL, a7 REAL, a8 REAL, a9 REAL, A10 REAL, khm TEXT, DBEGIN TEXT, dend TEXT");
        store::upgradeSchema(db);
        // The layout already has 16 columns, spelled A10, DBEGIN and dend. A count of 16 after the
        // upgrade means nothing was added twice.
        QCOMPARE(db.columns("czbtem").size(), 16);
    }
};

QTEST_GUILESS_MAIN(UpgradeTest)
#include "tst_upgrade.moc"
