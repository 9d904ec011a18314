// Two desks at one row: an edit or a deletion of a row that another desk changed or deleted
// since it was read is refused with the reason, and the other desk's row stays as it left it.

#include "common/core/session.h"
#include "entry/core/chargelines.h"
#include "entry/core/movementrules.h"
#include "entry/core/payments.h"
#include "fixtures/storebackend.h"
#include "fixtures/tempstore.h"
#include "master/core/contracts.h"
#include "master/core/materials.h"

#include <QTest>
#include <functional>

namespace {

const master::Contract kContract{"华建", "C1", "否", QDate(2024, 1, 1), QDate(2024, 12, 31)};

// One row in each of the five tables the services write, all under C1. Each case's table thus
// holds exactly one row, and the other desk's UPDATE or DELETE without a WHERE hits that row.
void fill(store::Database &db) {
    db.exec("INSERT INTO sp1 (namea, dj, kc, numsb) VALUES ('钢管', 0.5, 0, 2)");
    db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2) VALUES "
            "('华建', 'C1', '否', '2024-01-01', '2024-12-31', '其它', 0)");
    // This movement of 钢管 is why a material deletion is still refused once the row is read again.
    db.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10) "
            "VALUES ('华建', 'C1', '2024-03-05', '钢管', 10, 10, 0, 0.5, 0, 0, 0, 0, 0, 0)");
    db.exec("INSERT INTO czb1 (khm, numa, namea, a1, a2, a3, a4) VALUES "
            "('华建', 'C1', '钢管', '修', 1, 2, 2)");
    db.exec("INSERT INTO sp3 (khm, numa, datea, lx, a1) VALUES "
            "('华建', 'C1', '2024-03-05', '现金', 100)");
}

using Write = std::function<QString(store::Database &, const store::RowAsRead &)>;

// Each service's edit and deletion, with the table it writes.
struct Case {
    // The table holding the single row that the case reads and writes.
    QString table;
    QString otherDesk; // what another desk writes to the row meanwhile
    // Runs this desk's write and returns the service's message, which is empty when the write went
    // through.
    Write write;
};

// Maps a data-row name to its case. A name no branch matches falls to the last return, the deposit
// deletion.
Case caseOf(const QString &name) {
    if (name == "material edit")
        return {"sp1", "UPDATE sp1 SET dj = 0.75", [](store::Database &db, const auto &row) {
                    return master::Materials(db).update(row, {"钢管", 0.6, 0, 2}).message;
                }};
    if (name == "material deletion")
        return {"sp1", "UPDATE sp1 SET dj = 0.75", [](store::Database &db, const auto &row) {
                    return master::Materials(db).remove(row).message;
                }};
    if (name == "contract edit")
        return {"sp2", "UPDATE sp2 SET enda = '2024-11-30'",
                [](store::Database &db, const auto &row) {
                    master::Contract edited = kContract;
                    edited.customer = "华建集团";
                    // The update gets the row as read, the contract as this desk knows it, and the
                    // edited contract.
                    return master::Contracts(db).update(row, kContract, edited).message;
                }};
    if (name == "contract deletion")
        return {"sp2", "UPDATE sp2 SET jz = '是'", [](store::Database &db, const auto &row) {
                    return master::Contracts(db).remove(row, "C1", true).message;
                }};
    if (name == "movement edit")
        return {"czb", "UPDATE czb SET a1 = 12, a2 = 12", [](store::Database &db, const auto &row) {
                    return entry::MovementBook(db, kContract)
                        .update(row, {QDate(2024, 3, 5), 20, 0, 0})
                        .message;
                }};
    if (name == "movement deletion")
        return {"czb", "UPDATE czb SET a1 = 12, a2 = 12", [](store::Database &db, const auto &row) {
                    return entry::MovementBook(db, kContract).remove(row).message;
                }};
    if (name == "repair line edit")
        return {"czb1", "UPDATE czb1 SET a2 = 3, a4 = 6", [](store::Database &db, const auto &row) {
                    return entry::ChargeLines(db, entry::ChargeKind::repair())
                        .update(row, {"钢管", "修", 5, 2})
                        .message;
                }};
    if (name == "repair line deletion")
        return {"czb1", "UPDATE czb1 SET a2 = 3, a4 = 6", [](store::Database &db, const auto &row) {
                    return entry::ChargeLines(db, entry::ChargeKind::repair()).remove(row).message;
                }};
    if (name == "deposit edit")
        return {"sp3", "UPDATE sp3 SET a1 = 120", [](store::Database &db, const auto &row) {
                    return entry::Payments(db, entry::PaymentKind::deposits())
                        .update(row, {QDate(2024, 3, 5), "银行", 100})
                        .message;
                }};
    return {"sp3", "UPDATE sp3 SET a1 = 120", [](store::Database &db, const auto &row) {
                return entry::Payments(db, entry::PaymentKind::deposits()).remove(row).message;
            }};
}

} // namespace

class EditConflictsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { REQUIRE_STORE_BACKEND(); }
    void init() { common::Session::logIn("张三", "录入"); }

    void refusedAfterAnotherDesk_data() {
        QTest::addColumn<QString>("write");
        QTest::addColumn<bool>("deleted"); // the other desk deleted the row rather than changed it
        // Ten writes times two ways the other desk interferes gives twenty data rows.
        for (const char *write :
             {"material edit", "material deletion", "contract edit", "contract deletion",
              "movement edit", "movement deletion", "repair line edit", "repair line deletion",
              "deposit edit", "deposit deletion"}) {
            QTest::addRow("%s, row changed", write) << QString(write) << false;
            QTest::addRow("%s, row deleted", write) << QString(write) << true;
        }
    }
    void refusedAfterAnotherDesk() {
        QFETCH(QString, write);
        QFETCH(bool, deleted);
        TempStore temp;
        store::Database &db = temp.db();
        fill(db);
        const Case c = caseOf(write);
        // The table has one row, so this query without a filter yields its key.
        const qint64 key = db.scalar("SELECT " + db.rowKey() + " FROM " + c.table).toLongLong();
        // The row as this desk read it, before the other desk writes. The services must refuse
        // when the stored row no longer matches it.
        const store::RowAsRead read = store::readRow(db, c.table, key);

        // The other desk: a connection of its own to the same store.
        {
            // A second connection to the same store, scoped to this block, plays the other desk.
            store::Database other(temp.dir(), store::Database::Mode::Open, temp.address());
            other.exec(deleted ? "DELETE FROM " + c.table : c.otherDesk);
        }
        // A snapshot of all five tables after the other desk's write, for proving the refused
        // write changed nothing anywhere.
        const QStringList before = [&] {
            QStringList all;
            for (const char *table : {"sp1", "sp2", "czb", "czb1", "sp3"})
                all += tableRows(db, table);
            return all;
        }();
        // Fills %1 in both messages: 删除 for deletions, 保存 for edits.
        const QString doing = write.endsWith("deletion") ? "删除" : "保存";
        QCOMPARE(c.write(db, read),
                 deleted ? QStringLiteral("这条数据刚被另一台电脑删除了，没有%1。").arg(doing)
                         : QStringLiteral("这条数据刚被另一台电脑改过，没有%1：现在显示的是改过"
                                          "的数据，请看过以后再%1。")
                               .arg(doing));
        QStringList after;
        for (const char *table : {"sp1", "sp2", "czb", "czb1", "sp3"})
            after += tableRows(db, table);
        QCOMPARE(after, before);

        // Read again, the write is judged by its own rules alone (a material with movements
        // stays).
        if (!deleted)
            QCOMPARE(c.write(db, store::readRow(db, c.table, key)),
                     write == "material deletion" ? QStringLiteral("数据库中有数据，无法删除！")
                                                  : QString());
    }

    // A contract another desk renamed or deleted after this desk chose it takes no new row under
    // the name it no longer has.
    void addsForAContractChangedMeanwhile_data() {
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("otherDesk");
        for (const char *write : {"movement", "repair line", "deposit"}) {
            QTest::addRow("%s, customer renamed", write)
                << QString(write) << "UPDATE sp2 SET khm = '华建集团'";
            QTest::addRow("%s, contract deleted", write) << QString(write) << "DELETE FROM sp2";
        }
    }
    void addsForAContractChangedMeanwhile() {
        QFETCH(QString, write);
        QFETCH(QString, otherDesk);
        TempStore temp;
        store::Database &db = temp.db();
        fill(db);
        // A temporary connection runs the other desk's statement and is gone at the end of this
        // statement.
        store::Database(temp.dir(), store::Database::Mode::Open, temp.address()).exec(otherDesk);
        const QStringList before =
            tableRows(db, "czb") + tableRows(db, "czb1") + tableRows(db, "sp3");
        // This desk still holds kContract with the old customer, so each add must notice the
        // contract changed and refuse.
        const QString message = write == "movement" ? entry::MovementBook(db, kContract)
                                                          .add("钢管", {QDate(2024, 3, 6), 5, 0, 0})
                                                          .message
                                : write == "repair line"
                                    ? entry::ChargeLines(db, entry::ChargeKind::repair())
                                          .add(kContract, {"钢管", "修", 1, 2})
                                          .message
                                    : entry::Payments(db, entry::PaymentKind::deposits())
                                          .add(kContract, {QDate(2024, 3, 6), "现金", 50})
                                          .message;
        QCOMPARE(message,
                 QStringLiteral("合同 C1 刚被另一台电脑改过或删除了，没有保存：请重新选择合同。"));
        // Nothing was added to any of the three tables.
        QCOMPARE(tableRows(db, "czb") + tableRows(db, "czb1") + tableRows(db, "sp3"), before);
    }
};

QTEST_GUILESS_MAIN(EditConflictsTest)
#include "tst_editconflicts.moc"
