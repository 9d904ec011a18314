// The rename and deletion cascades are all or nothing: a step that fails partway (here a trigger
// that refuses the write to one table) leaves every table as it was.

#include "fixtures/tempstore.h"
#include "master/core/contracts.h"
#include "master/core/materials.h"
#include "store/database.h"

#include <QTest>

namespace {

// Every row of the tables a cascade touches, so that any change shows.
QList<store::Row> snapshot(store::Database &db) {
    QList<store::Row> rows;
    for (const char *table : {"sp1", "sp2", "czb", "czb1", "czb2", "sp3", "sp4"})
        rows += db.rows(QStringLiteral("SELECT '%1', * FROM %1 ORDER BY rowid").arg(table));
    return rows;
}

void fill(store::Database &db) {
    db.exec("INSERT INTO sp1 (namea, dj, kc, numsb) VALUES ('钢管', 0.5, 0, 2)");
    db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2) VALUES "
            "('华建', 'C1', '是', '2024-01-01', '2024-12-31', '其它', 0)");
    db.exec("INSERT INTO czb (khm, numa, datea, namea, a1) VALUES ('华建', 'C1', '2024-03-05', "
            "'钢管', 10)");
    for (const char *table : {"czb1", "czb2"})
        db.exec(QStringLiteral("INSERT INTO %1 (khm, numa, namea, a1, a2, a3, a4) VALUES "
                               "('华建', 'C1', '钢管', '修', 1, 2, 2)")
                    .arg(table));
    for (const char *table : {"sp3", "sp4"})
        db.exec(QStringLiteral("INSERT INTO %1 (khm, numa, datea, lx, a1) VALUES "
                               "('华建', 'C1', '2024-03-05', '现金', 100)")
                    .arg(table));
}

// Makes every write of `operation` to `table` fail, as a full disk or a damaged file would.
void refuse(store::Database &db, const QString &table, const QString &operation) {
    db.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %2 ON %1 BEGIN "
                           "SELECT RAISE(ABORT, 'disk I/O error'); END")
                .arg(table, operation));
}

} // namespace

class CascadesTest : public QObject {
    Q_OBJECT
  private slots:
    void failurePartwayChangesNothing_data() {
        QTest::addColumn<QString>("failingTable");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("cascade");

        // Each fails on the last table the cascade writes, after the others were written.
        QTest::newRow("contract rename") << "sp2"
                                         << "UPDATE"
                                         << "contract";
        QTest::newRow("contract rename, a dependent table") << "sp3"
                                                            << "UPDATE"
                                                            << "contract";
        QTest::newRow("material rename") << "sp1"
                                         << "UPDATE"
                                         << "material";
        QTest::newRow("contract deletion") << "sp2"
                                           << "DELETE"
                                           << "deletion";
    }
    void failurePartwayChangesNothing() {
        QFETCH(QString, failingTable);
        QFETCH(QString, operation);
        QFETCH(QString, cascade);

        TempStore temp;
        store::Database &db = temp.db();
        fill(db);
        refuse(db, failingTable, operation);
        const QList<store::Row> before = snapshot(db);
        const qint64 rowId = 1;

        bool failed = false;
        try {
            if (cascade == "contract") {
                master::Contract old{"华建", "C1", master::kSettled, QDate(2024, 1, 1),
                                     QDate(2024, 12, 31)};
                master::Contract renamed = old;
                renamed.customer = "华建集团";
                renamed.number = "C9";
                master::Contracts(db).update(rowId, old, renamed);
            } else if (cascade == "material") {
                master::Materials(db).update(rowId, {"钢管A", 0.5, 0, 2});
            } else {
                master::Contracts(db).remove(rowId, "C1", true);
            }
        } catch (const store::Error &) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(snapshot(db), before);
    }
};

QTEST_GUILESS_MAIN(CascadesTest)
#include "tst_cascades.moc"
