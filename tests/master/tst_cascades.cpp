// The writes of the catalogue and the contracts: the rename and deletion cascades are all or
// nothing (a step that fails partway, here a trigger that refuses the write to one table, leaves
// every table as it was), and a write the rules refuse changes nothing.

#include "common/core/session.h"
#include "common/core/texts.h"
#include "fixtures/storebackend.h"
#include "fixtures/tempstore.h"
#include "master/core/contracts.h"
#include "master/core/materials.h"
#include "store/database.h"

#include <QTest>
#include <functional>
#include <map>

namespace {

// Every row of the tables a cascade touches, so that any change shows.
QList<store::Row> snapshot(store::Database &db) {
    QList<store::Row> rows;
    for (const char *table : {"sp1", "sp2", "czb", "czb1", "czb2", "sp3", "sp4"})
        rows += storedRows(db, table);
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

} // namespace

class CascadesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    // The rules write for a user with the entry right only.
    void init() { common::Session::logIn("张三", "录入"); }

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
        refuseWrites(db, failingTable, operation);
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
                master::Contracts(db).update(store::readRow(db, "sp2", rowId), old, renamed);
            } else if (cascade == "material") {
                master::Materials(db).update(store::readRow(db, "sp1", rowId),
                                             {"钢管A", 0.5, 0, 2});
            } else {
                master::Contracts(db).remove(store::readRow(db, "sp2", rowId), "C1", true);
            }
        } catch (const store::Error &) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(snapshot(db), before);
    }

    // The rules themselves refuse a user without the entry right, whichever way leads to them
    // (the windows hide their buttons as well).
    void writesNeedTheEntryRight_data() {
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("write");
        for (const char *right : {"查询", "管理"})
            for (const char *write : {"material add", "material edit", "material deletion",
                                      "contract add", "contract edit", "contract deletion"})
                QTest::addRow("%s, %s", right, write) << QString::fromUtf8(right) << write;
    }
    void writesNeedTheEntryRight() {
        QFETCH(QString, right);
        QFETCH(QString, write);
        TempStore temp;
        store::Database &db = temp.db();
        fill(db);
        db.exec("DELETE FROM czb"); // nothing else stands in the way of any of the writes
        const QList<store::Row> before = snapshot(db);
        common::Session::logIn("李四", right);
        const master::Contract stored{"华建", "C1", master::kSettled, QDate(2024, 1, 1),
                                      QDate(2024, 12, 31)};
        master::Contract edited = stored;
        edited.number = "C2";
        master::Materials materials(db);
        master::Contracts contracts(db);
        const std::map<QString, std::function<common::Outcome()>> writes{
            {"material add",
             [&] {
                 return materials.add({"扣件", 0.2, 0, 2});
             }},
            {"material edit",
             [&] {
                 return materials.update(store::readRow(db, "sp1", 1), {"钢管A", 0.5, 0, 2});
             }},
            {"material deletion", [&] { return materials.remove(store::readRow(db, "sp1", 1)); }},
            {"contract add", [&] { return contracts.add(edited); }},
            {"contract edit",
             [&] { return contracts.update(store::readRow(db, "sp2", 1), stored, edited); }},
            {"contract deletion",
             [&] { return contracts.remove(store::readRow(db, "sp2", 1), "C1", true); }},
        };
        QCOMPARE(writes.at(write)().message, common::texts::kEntryRightNeeded);
        QCOMPARE(snapshot(db), before);
    }

    // A deletion checks again, in its own transaction, what the window asked the user about: a
    // contract another desk reopened stays, and so does one that got movements after the user
    // chose to delete it without any.
    void deletionChecksAgain_data() {
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("reopened") << true << "该客户还未结帐,无法删除!";
        QTest::newRow("movements came")
            << false
            << "该客户刚刚有了出入库数据，没有删除：请重新删除，确认是否连同数据一起删除。";
    }
    void deletionChecksAgain() {
        QFETCH(bool, reopened);
        QFETCH(QString, refusal);
        TempStore temp;
        store::Database &db = temp.db();
        fill(db);
        if (reopened)
            db.exec("UPDATE sp2 SET jz = ?", {master::kOpen});
        const QList<store::Row> before = snapshot(db);
        const common::Outcome outcome =
            master::Contracts(db).remove(store::readRow(db, "sp2", 1), "C1", reopened);
        QCOMPARE(outcome.message, refusal);
        QCOMPARE(snapshot(db), before);
    }
};

QTEST_GUILESS_MAIN(CascadesTest)
#include "tst_cascades.moc"
