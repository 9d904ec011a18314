// The rules of repair-fee and compensation lines, without a window.

#include "common/core/session.h"
#include "common/core/texts.h"
#include "entry/core/chargelines.h"
#include "fixtures/storebackend.h"
#include "fixtures/tempstore.h"

#include <QTest>

using entry::ChargeBox;
using entry::ChargeKind;
using entry::ChargeLines;

// Lets ChargeBox serve as a QTest data column, which addColumn<ChargeBox> and QFETCH need.
Q_DECLARE_METATYPE(ChargeBox)

namespace {

// Customer 华建 with contract C1; the sp2 row inserted in writesItsOwnTable carries the same three
// values, and linesOf finds lines by this contract.
const master::Contract kContract{"华建", "C1", "否", {}, {}};

} // namespace

class ChargeLinesTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before any test, so every test depends on what this check requires of the store
    // backend.
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    // The rules write for a user with the entry right only.
    void init() { common::Session::logIn("张三", "录入"); }

    // The three required values in their order, zero read as missing, and text that is no
    // number (which the key rule lets through) refused by the name of its box.
    void saveTests_data() {
        // An empty refusal means the line is accepted; the box column is compared only when there
        // is a refusal.
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<ChargeBox>("box");
        const QString noReason = "没有输入维修原因，无法保存！";
        const QString noQuantity = "没有输入数量数据，无法保存！";
        const QString noPrice = "没有输入单价数据，无法保存！";
        const QString badQuantity = "“数量”中不是有效的数字，请重新输入！";
        const QString badPrice = "“单价”中不是有效的数字，请重新输入！";
        // A negative quantity, a credit, is accepted; Reason is a placeholder here because no box
        // is compared for an accepted line.
        QTest::newRow("complete") << "损坏"
                                  << "3"
                                  << "12.5"
                                  << "" << ChargeBox::Reason;
        QTest::newRow("credit") << "退还"
                                << "-2"
                                << "12.5"
                                << "" << ChargeBox::Reason;
        QTest::newRow("no reason") << ""
                                   << "3"
                                   << "12.5" << noReason << ChargeBox::Reason;
        // A reason of spaces alone is refused like an empty one.
        QTest::newRow("blank reason") << "  "
                                      << "3"
                                      << "12.5" << noReason << ChargeBox::Reason;
        // All three values are wrong here, and the reason's refusal wins, which fixes the order
        // reason, quantity, price.
        QTest::newRow("reason before numbers") << ""
                                               << "-"
                                               << "" << noReason << ChargeBox::Reason;
        QTest::newRow("no quantity") << "损坏"
                                     << ""
                                     << "12.5" << noQuantity << ChargeBox::Quantity;
        // "0.000" parses to zero, so it gets the missing-quantity refusal rather than the
        // not-a-number one.
        QTest::newRow("zero quantity") << "损坏"
                                       << "0.000"
                                       << "12.5" << noQuantity << ChargeBox::Quantity;
        // "-", "-." and "." are partial numbers that typing can leave in the box; each is refused
        // as not a number, naming the quantity box.
        QTest::newRow("lone minus quantity") << "损坏"
                                             << "-"
                                             << "12.5" << badQuantity << ChargeBox::Quantity;
        QTest::newRow("minus point quantity") << "损坏"
                                              << "-."
                                              << "12.5" << badQuantity << ChargeBox::Quantity;
        QTest::newRow("point quantity") << "损坏"
                                        << "."
                                        << "12.5" << badQuantity << ChargeBox::Quantity;
        // With quantity and price both empty, the quantity is reported first.
        QTest::newRow("quantity before price") << "损坏"
                                               << ""
                                               << "" << noQuantity << ChargeBox::Quantity;
        QTest::newRow("no price") << "损坏"
                                  << "3"
                                  << "" << noPrice << ChargeBox::Price;
        // "-0" is zero, so it counts as a missing price.
        QTest::newRow("zero price") << "损坏"
                                    << "3"
                                    << "-0" << noPrice << ChargeBox::Price;
        QTest::newRow("lone minus price") << "损坏"
                                          << "3"
                                          << "-" << badPrice << ChargeBox::Price;
    }
    void saveTests() {
        QFETCH(QString, reason);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, refusal);
        QFETCH(ChargeBox, box);
        // check receives the name, reason, quantity and price as raw text and returns a refusal,
        // the blamed box, and a line that is present exactly when the refusal is empty.
        const entry::ChargeCheck checked = ChargeLines::check({"钢管", reason, quantity, price});
        QCOMPARE(checked.refusal, refusal);
        QCOMPARE(checked.line.has_value(), refusal.isEmpty());
        if (!refusal.isEmpty())
            QCOMPARE(checked.box, box);
    }

    void amountOfTheBoxes_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QVariant>("amount");
        QTest::newRow("3 at 12.5") << "3"
                                   << "12.5" << QVariant(37.5); // 3 × 12.5
        QTest::newRow("4 at 12.5") << "4"
                                   << "12.5" << QVariant(50.0); // 4 × 12.5
        QTest::newRow("credit") << "-2"
                                << "12.5" << QVariant(-25.0); // -2 × 12.5
        // An empty price counts as 0, so the amount is 0 rather than nothing, unlike a quantity of
        // "-", which gives no value.
        QTest::newRow("empty price") << "3"
                                     << "" << QVariant(0.0); // 3 × 0
        QTest::newRow("no number") << "-"
                                   << "12.5" << QVariant(); // nothing to show
        // 0.333 × 3.3 = 1.0989, kept unrounded; the comparison allows 1e-12 because the floating
        // product is not exact.
        QTest::newRow("unrounded") << "0.333"
                                   << "3.3" << QVariant(1.0989); // 0.333 × 3.3
    }
    void amountOfTheBoxes() {
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QVariant, amount);
        const std::optional<double> computed = ChargeLines::amountOf(quantity, price);
        QCOMPARE(computed.has_value(), amount.isValid());
        if (computed)
            QVERIFY(qAbs(*computed - amount.toDouble()) < 1e-12);
    }

    // Each kind writes its own table; the amount is stored as the plain product, the customer
    // and contract stay on an edit, and a quote in a reason is only a character.
    void writesItsOwnTable_data() {
        QTest::addColumn<bool>("compensation");
        QTest::newRow("repair") << false;
        QTest::newRow("compensation") << true;
    }
    void writesItsOwnTable() {
        QFETCH(bool, compensation);
        const ChargeKind &kind = compensation ? ChargeKind::compensation() : ChargeKind::repair();
        // other names the opposite kind's table, which must stay empty after all the writes to
        // this kind.
        const QString other = compensation ? "czb1" : "czb2";
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO sp2 (khm, numa, jz) VALUES ('华建', 'C1', '否')");
        ChargeLines lines(db, kind);
        // A reason holding both quote characters must be stored verbatim; a4 is the product 3 ×
        // 12.5 = 37.5.
        lines.add(kContract, {"钢管", "O'Neil\"", 3, 12.5});
        // Only one row exists, so the scalar query returns that row's key for the later update and
        // remove.
        const qint64 rowId =
            db.scalar("SELECT " + db.rowKey() + " FROM " + kind.table).toLongLong();
        QCOMPARE(db.rows("SELECT khm, numa, namea, a1, a2, a3, a4 FROM " + kind.table),
                 (QList<store::Row>{{"华建", "C1", "钢管", "O'Neil\"", 3.0, 12.5, 37.5}}));
        // Name, reason and quantity change, and a4 becomes 4 × 12.5 = 50, while khm and numa keep
        // the contract's 华建 and C1.
        lines.update(store::readRow(db, kind.table, rowId), {"扣件", "丢失", 4, 12.5});
        QCOMPARE(db.rows("SELECT khm, numa, namea, a1, a2, a3, a4 FROM " + kind.table),
                 (QList<store::Row>{{"华建", "C1", "扣件", "丢失", 4.0, 12.5, 50.0}}));
        QCOMPARE(db.scalar("SELECT count(*) FROM " + other).toInt(), 0);
        // The lines themselves refuse a user without the entry right.
        common::Session::logIn("李四", "查询");
        // With only the query right, add, update and remove each return the entry-right message,
        // and the check that follows shows the row untouched.
        for (const common::Outcome &refused :
             {lines.add(kContract, {"钢管", "损坏", 1, 1}),
              lines.update(store::readRow(db, kind.table, rowId), {"钢管", "损坏", 1, 1}),
              lines.remove(store::readRow(db, kind.table, rowId))})
            QCOMPARE(refused.message, common::texts::kEntryRightNeeded);
        QCOMPARE(db.rows("SELECT khm, numa, namea, a1, a2, a3, a4 FROM " + kind.table),
                 (QList<store::Row>{{"华建", "C1", "扣件", "丢失", 4.0, 12.5, 50.0}}));
        // The entry right is restored so the remove can go through and empty the table.
        common::Session::logIn("张三", "录入");
        lines.remove(store::readRow(db, kind.table, rowId));
        QCOMPARE(db.scalar("SELECT count(*) FROM " + kind.table).toInt(), 0);
    }

    // A contract's lines are found by its number alone, whatever customer name they carry.
    void linesOfAContract() {
        TempStore temp;
        auto &db = temp.db();
        // The third row has another customer name but contract C1, so linesOf(kContract) must
        // match on the contract number alone; its rows are expected in insertion order, 一 then 三.
        db.exec(
            "INSERT INTO czb1 (khm, numa, a1) VALUES ('华建', 'C1', '一'), ('远大', 'C2', '二'),"
            " ('旧名', 'C1', '三')");
        QCOMPARE(db.select("a1", "czb1", ChargeLines::linesOf(kContract)),
                 (QList<store::Row>{{"一"}, {"三"}}));
    }
};

QTEST_GUILESS_MAIN(ChargeLinesTest)
#include "tst_chargelines.moc"
