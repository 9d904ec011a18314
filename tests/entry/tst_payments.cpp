// The rules of deposits and rent payments, without a window.

#include "common/core/clock.h"
#include "common/core/session.h"
#include "common/core/texts.h"
#include "entry/core/payments.h"
#include "fixtures/storebackend.h"
#include "fixtures/tempstore.h"

#include <QTest>

using entry::PaymentKind;
using entry::Payments;

namespace {

// Tests the payment rules of entry::Payments without a window, for both the deposit and the rent
// PaymentKind. Each test makes its own TempStore, adds rows to sp2 or sp3 by SQL where it needs
// them, calls Payments and reads the tables back, so no test sees another's data. init logs in a
// user with the entry right before every test, and cleanup clears the clock that proposal fixes.
// kContract matches the C1 row that addContracts writes.
const master::Contract kContract{"华建", "C1", "否", {}, {}};

// Writes three contracts to sp2: two of one khm, where only C1 has jz '否', and D1 of another khm.
void addContracts(store::Database &db) {
    db.exec("INSERT INTO sp2 (khm, numa, jz) VALUES ('华建', 'C1', '否'), ('华建', 'C2', '是'),"
            " ('远大', 'D1', '是')");
}

} // namespace

class PaymentsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    // The rules write for a user with the entry right only.
    void init() { common::Session::logIn("张三", "录入"); }

    // Setting an empty QDateTime after each test keeps the clock fixed by proposal from leaking
    // into later tests.
    void cleanup() { common::Clock::set({}); }

    // Today and cash, whatever payments exist; the amount box starts empty.
    void proposal() {
        // With the clock fixed, the proposed date is predictable; proposed is static, so no store
        // or contract is involved.
        common::Clock::set(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
        const entry::PaymentEntry proposed = Payments::proposed();
        QCOMPARE(proposed.date, QDate(2024, 6, 1));
        QCOMPARE(proposed.type, QStringLiteral("现金"));
        QCOMPARE(proposed.amount, QString());
    }

    // The amount is required and may be negative; text that is no number is refused by the
    // caption of the screen's amount box.
    void amountTest_data() {
        QTest::addColumn<bool>("rent");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("refusal");
        // Each row pairs a kind with typed text. An empty refusal means the text is accepted and
        // kept as its double value, so both 500 and -150.5 pass.
        QTest::newRow("deposit") << false << "500"
                                 << "";
        QTest::newRow("refund") << false << "-150.5"
                                << "";
        QTest::newRow("empty") << false << ""
                               << "没有输入金额，无法保存！";
        // Zero counts as no amount and gets the same refusal as empty text; this row uses rent, so
        // the rule is shown for both kinds.
        QTest::newRow("zero") << true << "0.00"
                              << "没有输入金额，无法保存！";
        // Text that cannot be a number is refused with the kind's amount caption quoted, so
        // deposit rows and rent rows expect different messages.
        QTest::newRow("lone minus, deposit") << false << "-"
                                             << "“押金”中不是有效的数字，请重新输入！";
        QTest::newRow("minus point, rent") << true << "-."
                                           << "“租金”中不是有效的数字，请重新输入！";
        QTest::newRow("point, rent") << true << "."
                                     << "“租金”中不是有效的数字，请重新输入！";
    }
    void amountTest() {
        QFETCH(bool, rent);
        QFETCH(QString, amount);
        QFETCH(QString, refusal);
        TempStore temp;
        Payments payments(temp.db(), rent ? PaymentKind::rent() : PaymentKind::deposits());
        const entry::PaymentCheck checked = payments.check({QDate(2024, 6, 1), "银行", amount});
        QCOMPARE(checked.refusal, refusal);
        // A payment is returned exactly when there is no refusal, and it carries the text as a
        // double, for example -150.5 for the refund row.
        QCOMPARE(checked.payment.has_value(), refusal.isEmpty());
        if (checked.payment)
            QCOMPARE(checked.payment->amount, amount.toDouble());
    }

    // Settled contracts are listed too; a search that matches nothing keeps the full list.
    void contractList_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("listed");
        // These rows use the three contracts of addContracts. The customer search keeps both of
        // that customer's contracts whatever their jz, and the padded " D1 " still finds D1.
        QTest::newRow("no search") << "" << QStringList{"C1", "C2", "D1"};
        QTest::newRow("customer") << "华建" << QStringList{"C1", "C2"};
        QTest::newRow("settled number") << " D1 " << QStringList{"D1"};
        QTest::newRow("nothing matches") << "无此客户" << QStringList{"C1", "C2", "D1"};
        // The percent sign is matched as a literal character, so it finds nothing and, like any
        // search without a match, leaves the full list.
        QTest::newRow("wildcard is a character") << "%" << QStringList{"C1", "C2", "D1"};
    }
    void contractList() {
        QFETCH(QString, search);
        QFETCH(QStringList, listed);
        TempStore temp;
        auto &db = temp.db();
        addContracts(db);
        QStringList numbers;
        // contracts gives a condition that db.select applies to sp2, and the numbers are compared
        // in insertion order.
        for (const store::Row &row :
             db.select("numa", "sp2", Payments(db, PaymentKind::deposits()).contracts(search)))
            numbers << row.value(0).toString();
        QCOMPARE(numbers, listed);
    }

    // Each kind writes its own table, bound to the contract's customer and number; an edit
    // keeps them.
    void writesItsOwnTable_data() {
        QTest::addColumn<bool>("rent");
        QTest::newRow("deposits") << false;
        QTest::newRow("rent") << true;
    }
    void writesItsOwnTable() {
        QFETCH(bool, rent);
        const PaymentKind &kind = rent ? PaymentKind::rent() : PaymentKind::deposits();
        // This is the other kind's table, which must still be empty after the writes below.
        const QString other = rent ? "sp3" : "sp4";
        TempStore temp;
        auto &db = temp.db();
        addContracts(db);
        Payments payments(db, kind);
        payments.add(kContract, {QDate(2024, 3, 5), "现金", 500});
        // The kind's table holds only the payment just added, so the first row key is that
        // payment's.
        const qint64 rowId =
            db.scalar("SELECT " + db.rowKey() + " FROM " + kind.table).toLongLong();
        payments.update(store::readRow(db, kind.table, rowId), {QDate(2024, 3, 6), "银行", -150.5});
        // The row keeps kContract's khm and numa, while the date, type and amount take the edited
        // values.
        QCOMPARE(db.rows("SELECT khm, numa, datea, lx, a1 FROM " + kind.table),
                 (QList<store::Row>{{"华建", "C1", "2024-03-06", "银行", -150.5}}));
        QCOMPARE(db.scalar("SELECT count(*) FROM " + other).toInt(), 0);
        // The payments themselves refuse a user without the entry right.
        common::Session::logIn("李四", "查询");
        // Add, update and remove are each tried once under the query right. Each must return the
        // entry-right message, and the check after the loop shows that the stored row did not
        // change.
        for (const common::Outcome &refused :
             {payments.add(kContract, {QDate(2024, 3, 7), "现金", 1}),
              payments.update(store::readRow(db, kind.table, rowId),
                              {QDate(2024, 3, 7), "现金", 1}),
              payments.remove(store::readRow(db, kind.table, rowId))})
            QCOMPARE(refused.message, common::texts::kEntryRightNeeded);
        QCOMPARE(db.rows("SELECT khm, numa, datea, lx, a1 FROM " + kind.table),
                 (QList<store::Row>{{"华建", "C1", "2024-03-06", "银行", -150.5}}));
        // Logging back in with the entry right lets remove work, which leaves the table empty.
        common::Session::logIn("张三", "录入");
        payments.remove(store::readRow(db, kind.table, rowId));
        QCOMPARE(db.scalar("SELECT count(*) FROM " + kind.table).toInt(), 0);
    }

    // A contract's payments are those of its customer and number.
    void paymentsOfAContract() {
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO sp3 (khm, numa, a1) VALUES ('华建', 'C1', 1), ('华建', 'C2', 2),"
                " ('远大', 'C1', 3), ('华建', 'C1', 4)");
        // A row matches only on both khm and numa. The C2 row and the other customer's C1 row are
        // left out, which leaves amounts 1 and 4 in insertion order.
        QCOMPARE(db.select("a1", "sp3", Payments::paymentsOf(kContract)),
                 (QList<store::Row>{{1.0}, {4.0}}));
    }
};

// Runs the cases without a GUI application, since none of them opens a window.
QTEST_GUILESS_MAIN(PaymentsTest)
#include "tst_payments.moc"
