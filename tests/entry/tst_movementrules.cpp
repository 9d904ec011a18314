// The rules of movement entry, without any window.

#include "common/core/session.h"
#include "entry/core/movementdeposits.h"
#include "entry/core/movementproposal.h"
#include "entry/core/movementrules.h"
#include "entry/core/movementview.h"
#include "fixtures/storebackend.h"
#include "fixtures/tempstore.h"
#include "store/resultset.h"

#include <QTest>

using entry::MovementBox;
using entry::MovementInput;

namespace {

// A movement's stored values.
store::Row storedRow(store::Database &db, qint64 key) {
    // Every czb column of one row by key. .first() needs the row to exist. editTests uses it to
    // show that a refused edit left each column as it was.
    return db
        .rows("SELECT " + db.columns("czb").join(',') + " FROM czb WHERE " + db.rowKey() + "=?",
              {key})
        .first();
}

// The contract period is March 2024, both ends included, as the first-day and last-day rows of
// addTests show.
const master::Contract kContract{QStringLiteral("华建"), QStringLiteral("C1"), master::kOpen,
                                 QDate(2024, 3, 1), QDate(2024, 3, 31)};

// The book's refusal messages, compared verbatim by addTests and editTests.
const QString kNoQuantity = QStringLiteral("没有输入日发生量数据，无法保存！");
const QString kNoPrice = QStringLiteral("没有输入单价数据，无法保存！");
// The refusal for stop days on a material's first movement.
const QString kFirstRow = QStringLiteral("第一条记录不应该有报停数据存在！");
const QString kOutside = QStringLiteral("您输入的日期不在该客户租赁日期的范围内！");
// The refusal for a second stop-day row on one date.
const QString kTwoStops = QStringLiteral("同一天内不应该有2笔以上的报停数据存在！");

// 钢管 and 扣件 are priced, 模板 is not. 钢管 has an issue on 3-05 and a stop-day row on 3-10.
void fill(store::Database &db) {
    // 模板 has a zero price, so saving it must fail the price test.
    db.exec("INSERT INTO sp1 (namea, dj) VALUES ('钢管', 0.02), ('扣件', 0.01), ('模板', 0)");
    db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda)"
            " VALUES ('华建', 'C1', '否', '2024-03-01', '2024-03-31')");
    // a8 holds the stop days, as rowWritten shows, so the 3-10 row is the stop-day row that the
    // two-stops tests meet.
    db.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a4, a8) VALUES"
            " ('华建', 'C1', '2024-03-05', '钢管', 100, 100, 0.02, 0),"
            " ('华建', 'C1', '2024-03-10', '钢管', -10, -10, 0.02, 2)");
}

// addTests expects 3 after a save and 2 after a refusal: fill inserts two movements.
int movements(store::Database &db) {
    return db.scalar("SELECT count(*) FROM czb").toInt();
}

} // namespace

class MovementRulesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    // The rules write for a user with the entry right only.
    void init() { common::Session::logIn("张三", "录入"); }

    // The save tests in the order the user meets them: where several fail, the first speaks.
    void addTests_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("stopDays");
        QTest::addColumn<QString>("message");
        QTest::addColumn<MovementBox>("box");
        const QDate mid(2024, 3, 15), before(2024, 2, 29), after(2024, 4, 1);
        const QDate stopDate(2024, 3, 10);
        // Returns the QTestData, so each row can be written as one chained line.
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("quantity 0") << "钢管" << mid << 0.0 << 0.0 << kNoQuantity << MovementBox::Quantity;
        // 0.00004 shows as 0 at four decimals, so it is refused as missing.
        row("quantity that shows as 0")
            << "钢管" << mid << 0.00004 << 0.0 << kNoQuantity << MovementBox::Quantity;
        // 模板 after the period with stop days fails several tests at once; the quantity test, met
        // first, speaks.
        row("quantity before price")
            << "模板" << after << 0.0 << 3.0 << kNoQuantity << MovementBox::Quantity;
        row("price 0") << "模板" << mid << 10.0 << 0.0 << kNoPrice << MovementBox::Price;
        // 模板 has no movement, so with stop days it would also fail the first-row test; price comes
        // first.
        row("price before first row")
            << "模板" << mid << 10.0 << 3.0 << kNoPrice << MovementBox::Price;
        // 扣件 has no movement yet, so this would be its first row, and first rows may not carry
        // stop days.
        row("stop days on a first row")
            << "扣件" << mid << 10.0 << 3.0 << kFirstRow << MovementBox::StopDays;
        // The first-row test comes before the period test.
        row("first row before period")
            << "扣件" << after << 10.0 << 3.0 << kFirstRow << MovementBox::StopDays;
        // 2-29 is one day before the period starts on 3-01.
        row("day before the start")
            << "钢管" << before << 10.0 << 0.0 << kOutside << MovementBox::Date;
        row("day after the end") << "钢管" << after << 10.0 << 0.0 << kOutside << MovementBox::Date;
        // Not a first row and outside the period with stop days: the period test speaks before the
        // stop-day test.
        row("period before stop days")
            << "钢管" << QDate(2023, 3, 10) << 10.0 << 1.0 << kOutside << MovementBox::Date;
        // 3-10 already holds a stop-day row for 钢管.
        row("second stop-day row on a date")
            << "钢管" << stopDate << -5.0 << 1.0 << kTwoStops << MovementBox::StopDays;
        row("first day") << "钢管" << QDate(2024, 3, 1) << 10.0 << 0.0 << QString()
                         << MovementBox::None;
        row("last day") << "钢管" << QDate(2024, 3, 31) << 10.0 << 0.0 << QString()
                        << MovementBox::None;
        row("return") << "钢管" << mid << -20.0 << 0.0 << QString() << MovementBox::None;
        row("stop days on another date")
            << "钢管" << QDate(2024, 3, 11) << -5.0 << 1.0 << QString() << MovementBox::None;
        // Without stop days a row on the stop-day date is allowed.
        row("no stop days on a stop-day date")
            << "钢管" << stopDate << -5.0 << 0.0 << QString() << MovementBox::None;
        row("first row without stop days")
            << "扣件" << mid << 5.0 << 0.0 << QString() << MovementBox::None;
    }
    void addTests() {
        QFETCH(QString, material);
        QFETCH(QDate, date);
        QFETCH(double, quantity);
        QFETCH(double, stopDays);
        QFETCH(QString, message);
        QFETCH(MovementBox, box);
        TempStore temp;
        fill(temp.db());
        entry::MovementBook book(temp.db(), kContract);
        // The third input field is stored in a6, as rowWritten shows.
        const entry::MovementSave saved = book.add(material, {date, quantity, 0, stopDays});
        QCOMPARE(saved.message, message);
        QCOMPARE(saved.box, box);
        QCOMPARE(movements(temp.db()), message.isEmpty() ? 3 : 2);
    }

    // The book itself refuses a user without the entry right (the window hides its buttons as
    // well): nothing is added, changed or deleted.
    void writesNeedTheEntryRight_data() {
        QTest::addColumn<QString>("write");
        QTest::newRow("add") << "add";
        QTest::newRow("edit") << "edit";
        QTest::newRow("deletion") << "deletion";
    }
    void writesNeedTheEntryRight() {
        QFETCH(QString, write);
        TempStore temp;
        auto &db = temp.db();
        fill(db);
        const QStringList before = tableRows(db, "czb");
        // Logs in again with the 查询 right after fill has written, so only the book's own check can
        // refuse.
        common::Session::logIn("李四", "查询");
        entry::MovementBook book(db, kContract);
        const MovementInput input{QDate(2024, 3, 15), 10, 0, 0};
        const QString refusal = write == "add" ? book.add("钢管", input).message
                                : write == "edit"
                                    ? book.update(store::readRow(db, "czb", 1), input).message
                                    : book.remove(store::readRow(db, "czb", 1)).message;
        QCOMPARE(refusal, QStringLiteral("只能查看数据：录入、修改和删除需要具有“录入”权限的用户"
                                         "（管理员可在 系统维护 → 密码修改 中添加）。"));
        QCOMPARE(tableRows(db, "czb"), before);
    }

    // Every column of a new row: a2 the saved quantity, a4 the catalogue price, zeros in the
    // columns movements leave unused.
    void rowWritten() {
        TempStore temp;
        fill(temp.db());
        entry::MovementBook book(temp.db(), kContract);
        // Input 4 goes to a6 and stop days 1 go to a8.
        const entry::MovementSave saved = book.add("钢管", {QDate(2024, 3, 11), -20, 4, 1});
        QVERIFY(saved.ok());
        QCOMPARE(temp.db().rows("SELECT khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8,"
                                " a9, a10 FROM czb WHERE " +
                                    temp.db().rowKey() + "=?",
                                {saved.rowId}),
                 (QList<store::Row>{{"华建", "C1", "2024-03-11", "钢管", -20.0, -20.0, 0.0, 0.02,
                                     0.0, 4.0, 0.0, 1.0, 0.0, 0.0}}));
    }

    // An edit runs the same tests but the first-row test, and the stop-day test only for a row
    // that had no stop days.
    void editTests_data() {
        QTest::addColumn<QDate>("fromDate");
        QTest::addColumn<double>("fromStopDays");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("stopDays");
        QTest::addColumn<QString>("message");
        const QDate stopDate(2024, 3, 10), other(2024, 3, 20);
        // A row that already has stop days keeps them on its date without the two-stops test.
        QTest::newRow("stop-day row keeps its stop days")
            << stopDate << 2.0 << stopDate << -10.0 << 3.0 << QString();
        // A row with stop days may move onto a date that holds another stop-day row.
        QTest::newRow("stop-day row moved onto a stop-day date")
            << other << 1.0 << stopDate << -10.0 << 1.0 << QString();
        // Stop days added to a row that had none are tested, and 3-10 already has a stop-day row.
        QTest::newRow("stop days added on a stop-day date")
            << stopDate << 0.0 << stopDate << -10.0 << 1.0 << kTwoStops;
        QTest::newRow("stop days added on a free date")
            << other << 0.0 << other << -10.0 << 1.0 << QString();
        QTest::newRow("quantity 0") << other << 0.0 << other << 0.0 << 0.0 << kNoQuantity;
        QTest::newRow("outside the period")
            << other << 0.0 << QDate(2024, 4, 1) << -10.0 << 0.0 << kOutside;
    }
    void editTests() {
        QFETCH(QDate, fromDate);
        QFETCH(double, fromStopDays);
        QFETCH(QDate, date);
        QFETCH(double, quantity);
        QFETCH(double, stopDays);
        QFETCH(QString, message);
        TempStore temp;
        fill(temp.db());
        // a4 0.03 differs from the sp1 price 0.02, so the check after the edit proves it keeps the
        // row's own price.
        temp.db().exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a4, a8)"
                       " VALUES ('华建', 'C1', ?, '钢管', 7, 7, 0.03, ?)",
                       {store::dateValue(fromDate), fromStopDays});
        const qint64 rowId =
            temp.db().scalar("SELECT max(" + temp.db().rowKey() + ") FROM czb").toLongLong();
        const store::Row before = storedRow(temp.db(), rowId);
        entry::MovementBook book(temp.db(), kContract);
        const entry::MovementSave saved =
            book.update(store::readRow(temp.db(), "czb", rowId), {date, quantity, 6, stopDays});
        QCOMPARE(saved.message, message);
        const QList<store::Row> after =
            temp.db().rows("SELECT khm, numa, namea, a4, datea, a1, a2, a6, a8 FROM czb WHERE " +
                               temp.db().rowKey() + "=?",
                           {rowId});
        // A refused edit leaves every column of the row as it was.
        if (!message.isEmpty()) {
            QCOMPARE(storedRow(temp.db(), rowId), before);
            return;
        }
        // Customer, contract, material and price stay; a2 follows the new quantity.
        QCOMPARE(after, (QList<store::Row>{{"华建", "C1", "钢管", 0.03, store::dateValue(date),
                                            quantity, quantity, 6.0, stopDays}}));
    }

    void editOfAFirstRowMayAddStopDays() {
        TempStore temp;
        fill(temp.db());
        entry::MovementBook book(temp.db(), kContract);
        // The first 扣件 movement. An edit skips the first-row test, so it may add stop days.
        const qint64 first = book.add("扣件", {QDate(2024, 3, 15), 5, 0, 0}).rowId;
        QVERIFY(book.update(store::readRow(temp.db(), "czb", first), {QDate(2024, 3, 15), 5, 0, 3})
                    .ok());
    }

    void rowPricedZeroCannotBeEdited() {
        TempStore temp;
        fill(temp.db());
        // The row's stored price is 0 while sp1 still prices 钢管, so the refusal comes from the
        // row's own a4.
        temp.db().exec("UPDATE czb SET a4=0 WHERE datea='2024-03-05'");
        entry::MovementBook book(temp.db(), kContract);
        const qint64 rowId =
            temp.db()
                .scalar("SELECT " + temp.db().rowKey() + " FROM czb WHERE datea='2024-03-05'")
                .toLongLong();
        QCOMPARE(book.update(store::readRow(temp.db(), "czb", rowId), {QDate(2024, 3, 5), 90, 0, 0})
                     .message,
                 kNoPrice);
    }

    // Quotes in names are plain characters.
    void valuesAreBound() {
        TempStore temp;
        fill(temp.db());
        temp.db().exec("INSERT INTO sp1 (namea, dj) VALUES (?, 0.5)", {"O'x\"1"});
        const master::Contract quoted{"O'Neil \"东\"", "A'1", master::kOpen, QDate(2024, 1, 1),
                                      QDate(2024, 12, 31)};
        temp.db().exec("INSERT INTO sp2 (khm, numa, jz) VALUES (?, ?, ?)",
                       {quoted.customer, quoted.number, quoted.settled});
        entry::MovementBook book(temp.db(), quoted);
        QVERIFY(book.add("O'x\"1", {QDate(2024, 5, 1), 3, 0, 0}).ok());
        QVERIFY(book.add("O'x\"1", {QDate(2024, 5, 2), -1, 0, 2}).ok());
        // The same add again finds the 5-02 stop-day row, which shows the two-stops lookup matches
        // quoted names too.
        QCOMPARE(book.add("O'x\"1", {QDate(2024, 5, 2), -1, 0, 2}).message, kTwoStops);
        QCOMPARE(temp.db().rows("SELECT khm, numa, namea, a4 FROM czb WHERE numa=?", {"A'1"}),
                 (QList<store::Row>{{"O'Neil \"东\"", "A'1", "O'x\"1", 0.5},
                                    {"O'Neil \"东\"", "A'1", "O'x\"1", 0.5}}));
    }

    void removesOneRow() {
        TempStore temp;
        fill(temp.db());
        entry::MovementBook book(temp.db(), kContract);
        // The key of the stop-day row, the only one with a8 = 2.
        const qint64 stopDays =
            temp.db().scalar("SELECT " + temp.db().rowKey() + " FROM czb WHERE a8=2").toLongLong();
        book.remove(store::readRow(temp.db(), "czb", stopDays));
        QCOMPARE(temp.db().rows("SELECT datea FROM czb"), (QList<store::Row>{{"2024-03-05"}}));
    }

    // One material in the order entered; all materials by material and date.
    void selections() {
        TempStore temp;
        auto &db = temp.db();
        // C2 and 扣件 rows are there to be filtered out. The 钢管 rows are inserted out of date order.
        db.exec("INSERT INTO czb (numa, datea, namea, a1) VALUES"
                " ('C1', '2024-03-20', '钢管', 1), ('C1', '2024-03-05', '扣件', 2),"
                " ('C2', '2024-03-01', '钢管', 3), ('C1', '2024-03-02', '钢管', 4)");
        const auto quantities = [&](const store::Selection &selection) {
            store::ResultSet rows(db, "czb", selection);
            QList<double> result;
            for (int i = 0; i < rows.count(); ++i)
                result << rows.value(i, "a1").toDouble();
            return result;
        };
        // Entry order, not date order: 1 (3-20) before 4 (3-02).
        QCOMPARE(quantities(entry::movementsOf("C1", "钢管")), (QList<double>{1, 4}));
        // By pinyin 钢管 (gang) comes before 扣件 (kou), though its character code is the
        // larger; a material not in the catalogue given comes after those that are.
        QCOMPARE(quantities(entry::allMovementsOf("C1", {"扣件", "钢管"})),
                 (QList<double>{4, 1, 2}));
        // 扣件 is the only material in the catalogue given, so it comes first; 钢管 follows by date: 4
        // (3-02), then 1 (3-20).
        QCOMPARE(quantities(entry::allMovementsOf("C1", {"扣件"})), (QList<double>{2, 4, 1}));
    }

    void runningBalances() {
        // 钢管 by date: 3-05 +100 = 100, 3-10 +50 = 150, 3-20 -30 = 120, 3-20 -20 = 100;
        // 扣件: 3-06 +200 = 200.
        const QList<entry::BalanceLine> lines = {{"钢管", QDate(2024, 3, 5), 100},
                                                 {"钢管", QDate(2024, 3, 20), -30},
                                                 {"钢管", QDate(2024, 3, 10), 50},
                                                 {"扣件", QDate(2024, 3, 6), 200},
                                                 {"钢管", QDate(2024, 3, 20), -20}};
        // Each balance stays at the position of its input line: the second input (3-20, -30)
        // follows 3-05 and 3-10 and gets 150 - 30 = 120.
        QCOMPARE(entry::runningBalances(lines), (QList<double>{100, 120, 150, 200, 100}));
        QCOMPARE(entry::runningBalances({}), QList<double>{});
    }

    void dateProposalPersists() {
        TempStore temp;
        // A fresh store proposes the last row's date.
        QCOMPARE(entry::dateProposal(temp.db()), entry::DateProposal::LastRow);
        entry::setDateProposal(temp.db(), entry::DateProposal::Today);
        // Reopening shows the choice is stored, not only kept in memory.
        temp.reopen();
        QCOMPARE(entry::dateProposal(temp.db()), entry::DateProposal::Today);
        // Today is stored as 1 in srf's b7.
        QCOMPARE(temp.db().scalar("SELECT b7 FROM srf").toDouble(), 1.0);
    }

    void proposedDates_data() {
        QTest::addColumn<entry::DateProposal>("proposal");
        QTest::addColumn<QDate>("lastRow");
        QTest::addColumn<QDate>("proposed");
        const QDate last(2024, 3, 10);
        QTest::newRow("last row") << entry::DateProposal::LastRow << last << last;
        // Without a previous row, LastRow falls back to today.
        QTest::newRow("no row yet") << entry::DateProposal::LastRow << QDate() << today();
        QTest::newRow("today") << entry::DateProposal::Today << last << today();
    }
    void proposedDates() {
        QFETCH(entry::DateProposal, proposal);
        QFETCH(QDate, lastRow);
        QFETCH(QDate, proposed);
        const std::optional<QDate> last = lastRow.isValid() ? std::optional(lastRow) : std::nullopt;
        QCOMPARE(entry::proposedDate(proposal, last, today()), proposed);
    }

    // Deposits of this contract from this customer: 1000 + 500.5 = 1500.5; the deposit of
    // another customer on the same number and of another contract do not count.
    void depositTotal() {
        TempStore temp;
        temp.db().exec("INSERT INTO sp3 (khm, numa, datea, lx, a1) VALUES"
                       " ('华建', 'C1', '2024-03-01', '现金', 1000),"
                       " ('华建', 'C1', '2024-03-02', '银行', 500.5),"
                       " ('远大', 'C1', '2024-03-02', '现金', 300),"
                       " ('华建', 'C2', '2024-03-02', '现金', 700)");
        QCOMPARE(entry::depositTotal(temp.db(), kContract), 1500.5);
        // A contract with no deposits totals 0.
        QCOMPARE(entry::depositTotal(temp.db(), {"华建", "C9"}), 0.0);
    }

    void depositTexts_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0.0 << "预收押金合计:0";
        QTest::newRow("whole") << 2000.0 << "预收押金合计:2000";
        QTest::newRow("fraction") << 1500.5 << "预收押金合计:1500.5";
        // 0.1 + 0.2 is not exactly 0.3 as a double, yet the text shows 0.3; whole totals show no
        // decimals.
        QTest::newRow("summed decimals") << 0.1 + 0.2 << "预收押金合计:0.3";
        QTest::newRow("refund") << -250.25 << "预收押金合计:-250.25";
    }
    void depositTexts() {
        QFETCH(double, total);
        QFETCH(QString, text);
        QCOMPARE(entry::depositText(total), text);
    }

    void heading() {
        // The spaces around the customer and the number are trimmed in the heading.
        QCOMPARE(entry::movementHeading({" 华建 ", "C1 "}),
                 QStringLiteral("现在录入的是\"华建\"合同号是\"C1\"的数据"));
    }

  private:
    // A fixed date keeps the proposed dates deterministic.
    static QDate today() { return QDate(2024, 5, 1); }
};

QTEST_GUILESS_MAIN(MovementRulesTest)
#include "tst_movementrules.moc"
