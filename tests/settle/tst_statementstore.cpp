// The statement over a store: reading movements, the chooser's steps and the work tables.

#include "common/core/csv.h"
#include "common/core/texts.h"
#include "fixtures/statementfixture.h"
#include "fixtures/storebackend.h"
#include "settle/core/movement.h"
#include "settle/core/openstatement.h"
#include "settle/core/statementrun.h"
#include "settle/core/worktable.h"
#include "store/database.h"

#include <QTemporaryDir>
#include <QTest>

using namespace settle;
using common::csvField;
using statementfixture::csvLines;

// Each test function runs on a fresh store in its own temporary directory, filled by the statement
// fixture in init and released in cleanup.
class TestStatementStore : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    void init();
    void cleanup();
    void readOrder_data();
    void readOrder();
    void charges();
    void singleItem();
    void csvFields_data();
    void csvFields();
    void open_data();
    void open();
    void refusals_data();
    void refusals();
    void zeroCataloguePrice();

  private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Opened on m_dir's path, so it has to be released before the directory is removed.
    std::unique_ptr<store::Database> m_db;
};

namespace {

// A work table's rows as they are stored, one CSV line each.
QStringList tableLines(store::Database &db, WorkTable table) {
    // Rows come in rowid order, which is the order they were written, and in workColumns order, so
    // they line up with computed rows line by line.
    const QList<store::Row> rows = db.rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                               .arg(workColumns().join(u','), tableName(table)));
    // SkipEmptyParts drops the empty piece after a final newline, so an empty table gives an empty
    // list.
    return common::csvText(workColumns(), rows).split(u'\n', Qt::SkipEmptyParts);
}

// A null from gives a full-period choice and a valid one a date range; the method stays empty so
// the stored one is used.
StatementChoice choice(const QString &contract, const QDate &from, const QDate &to) {
    return {contract, from, to, from.isValid(), std::nullopt};
}

} // namespace

void TestStatementStore::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = std::make_unique<store::Database>(m_dir->path());
    // Each test starts from the same fixture data, so writes made by one test never reach the
    // next.
    statementfixture::fill(*m_db);
}

void TestStatementStore::cleanup() {
    // The database goes first so it is closed before its directory is deleted.
    m_db.reset();
    m_dir.reset();
}

// Each expected line is "material MM-dd quantity"; negative quantities are returns.
void TestStatementStore::readOrder_data() {
    QTest::addColumn<bool>("summary");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QDate>("cutOff");
    QTest::addColumn<QStringList>("expected");

    const QDate end(2024, 12, 31);
    // Statement order puts a day's issues before its returns, so 钢管 on 02-10 reads 50 then -20.
    QTest::newRow("statement: issues before returns of the day")
        << false << QString() << end
        << QStringList{"扣件 01-05 500", "扣件 02-15 -200", "模板 01-25 40",  "钢管 01-05 100",
                       "钢管 01-20 -30", "钢管 02-10 50",   "钢管 02-10 -20", "钢管 03-01 -100"};
    // Summary order keeps the entry order within a day, so the same two 钢管 movements read -20 then
    // 50.
    QTest::newRow("summary: entry order within the day")
        << true << QString() << end
        << QStringList{"扣件 01-05 500", "扣件 02-15 -200", "模板 01-25 40", "钢管 01-05 100",
                       "钢管 01-20 -30", "钢管 02-10 -20",  "钢管 02-10 50", "钢管 03-01 -100"};
    QTest::newRow("single material") << false << "模板" << end << QStringList{"模板 01-25 40"};
    // The movements of the cut-off date itself are read, none after it.
    QTest::newRow("up to the cut-off date")
        << false << QString() << QDate(2024, 2, 10)
        << QStringList{"扣件 01-05 500", "模板 01-25 40", "钢管 01-05 100",
                       "钢管 01-20 -30", "钢管 02-10 50", "钢管 02-10 -20"};
    // 模板's only movement is on 01-25, so a cut-off of 01-24 reads nothing.
    QTest::newRow("up to the day before a material's first movement")
        << true << "模板" << QDate(2024, 1, 24) << QStringList{};
}

void TestStatementStore::readOrder() {
    QFETCH(bool, summary);
    QFETCH(QString, material);
    QFETCH(QDate, cutOff);
    QFETCH(QStringList, expected);

    QStringList actual;
    for (const Movement &m :
         readMovements(*m_db, "HT001", summary ? MovementOrder::Summary : MovementOrder::Statement,
                       cutOff, material))
        actual
            << QStringLiteral("%1 %2 %3").arg(m.material, m.date.toString("MM-dd")).arg(m.quantity);
    QCOMPARE(actual, expected);
}

void TestStatementStore::charges() {
    // HT001 must be an open contract, since the result of findOpenContract is dereferenced without
    // a check.
    const Charges sums = contractCharges(*m_db, *master::findOpenContract(*m_db, "HT001"));
    QCOMPARE(sums.deposits, 1500.0);
    QCOMPARE(sums.rentPaid, 300.0);
    QCOMPARE(sums.repairs, 120.0);
    QCOMPARE(sums.compensation, 45.5);
}

void TestStatementStore::singleItem() {
    StatementRequest request{
        "HT001", Method::LookBack, QDate(2024, 1, 1), QDate(2024, 3, 31), false, "模板"};
    const StatementResult result = runStatement(*m_db, request);
    // Restricting the run to 模板 leaves only that material's two rows, and the Statement work table
    // holds exactly those rows in the same order.
    QCOMPARE(result.rows.size(), 2);
    for (const StatementRow &row : result.rows)
        QCOMPARE(row.material, QStringLiteral("模板"));
    QCOMPARE(tableLines(*m_db, WorkTable::Statement), csvLines(result.rows));
}

void TestStatementStore::csvFields_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QVariant() << "";
    QTest::newRow("whole number") << QVariant(100.0) << "100";
    // Numbers print in their shortest round-trip form, so 0.1 + 0.2 keeps all seventeen digits.
    QTest::newRow("shortest decimal") << QVariant(0.1 + 0.2) << "0.30000000000000004";
    QTest::newRow("no exponent") << QVariant(12345678.5) << "12345678.5";
    // Negative zero prints as 0, with no minus sign.
    QTest::newRow("negative zero") << QVariant(-0.0) << "0";
    QTest::newRow("negative") << QVariant(-40.0) << "-40";
    QTest::newRow("negative fraction") << QVariant(-0.125) << "-0.125";
    // A huge value keeps only its shortest significant digits and is padded with zeros rather than
    // printed with an exponent.
    QTest::newRow("huge: shortest digits, then zeros")
        << QVariant(5145746432871801856.0) << "5145746432871802000";
    QTest::newRow("text") << QVariant("钢管") << "钢管";
    // A field holding a comma or quotes is wrapped in quotes and its inner quotes are doubled:
    // 丁,"四" becomes "丁,""四""".
    QTest::newRow("text with a comma and quotes") << QVariant("丁,\"四\"") << "\"丁,\"\"四\"\"\"";
}

void TestStatementStore::csvFields() {
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(csvField(value), expected);
}

void TestStatementStore::open_data() {
    QTest::addColumn<int>("method"); // -1: the stored method (1)
    QTest::addColumn<QDate>("from"); // null: a full-period statement

    const QDate none;
    const QDate from(2024, 2, 10);
    QTest::newRow("stored method (1)") << -1 << none;
    // Each method code 0 to 2 is tried both over the full period and from 02-10.
    for (int method : {0, 1, 2}) {
        QTest::addRow("method %d", method) << method << none;
        QTest::addRow("method %d, date range", method) << method << from;
    }
}

// Opening gives exactly the rows the functions compute from the refreshed prices, and leaves
// them in the work table the statement window shows.
void TestStatementStore::open() {
    QFETCH(int, method);
    QFETCH(QDate, from);

    StatementChoice chosen = choice("HT001", from, QDate(2024, 3, 20));
    // Only a non-negative code overrides the choice; -1 leaves the method empty.
    if (method >= 0)
        chosen.method = methodFromCode(method);
    const auto opened = openStatement(*m_db, chosen);
    QVERIFY(std::holds_alternative<OpenedStatement>(opened));
    const OpenedStatement &statement = std::get<OpenedStatement>(opened);
    QCOMPARE(statement.contract.customer, statementfixture::kCustomer);
    QCOMPARE(statement.charges.deposits, 1500.0);

    // Opening rewrites the prices of the contract's movements: none keeps the value 9, and 扣件
    // takes 0.01.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM czb WHERE numa = 'HT001' AND a4 = 9").toInt(), 0);
    QCOMPARE(m_db->scalar("SELECT a4 FROM czb WHERE numa = 'HT001' AND namea = '扣件'").toDouble(),
             0.01);

    // The fixture's stored method is expected to run as LookBackInclusive.
    const Method used = method < 0 ? Method::LookBackInclusive : *methodFromCode(method);
    const QStringList expected =
        csvLines(statementfixture::expectedRows(*m_db, used, QDate(2024, 3, 20), from));
    QCOMPARE(csvLines(statement.result.rows), expected);
    // A date range is shown from the RangeStatement table, and a full-period statement from the
    // Statement table.
    const WorkTable table = from.isValid() ? WorkTable::RangeStatement : WorkTable::Statement;
    QCOMPARE(statement.result.shownTable, table);
    QCOMPARE(tableLines(*m_db, table), expected);
    // Even when a range is opened, the Statement table holds the full-period rows, so opening a
    // range fills both tables.
    QCOMPARE(tableLines(*m_db, WorkTable::Statement),
             csvLines(statementfixture::expectedRows(*m_db, used, QDate(2024, 3, 20), {})));
}

void TestStatementStore::refusals_data() {
    QTest::addColumn<QString>("contract");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("message");

    const QDate none;
    QTest::newRow("unknown contract") << "HT999" << none << QDate(2024, 3, 31) << kNoContract;
    // A settled contract is refused with the same message as one that does not exist.
    QTest::newRow("settled contract") << "HT002" << none << QDate(2024, 3, 31) << kNoContract;
    // A start date equal to the cut-off date counts as reversed.
    QTest::newRow("start not before the cut-off date")
        << "HT001" << QDate(2024, 3, 31) << QDate(2024, 3, 31) << common::texts::kDatesReversed;
    QTest::newRow("contract without movements")
        << "HT003" << none << QDate(2024, 12, 31) << kNoMovements;
    // HT004's movements all fall after 03-31, so nothing is read up to that cut-off.
    QTest::newRow("movements only after the cut-off date")
        << "HT004" << none << QDate(2024, 3, 31) << kNoMovements;
    QTest::newRow("range ending on the first movement")
        << "HT004" << QDate(2024, 1, 1) << QDate(2024, 6, 1) << kNoMovementsInRange;
}

// A refusal gives the chooser's message and changes nothing.
void TestStatementStore::refusals() {
    QFETCH(QString, contract);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, message);

    const auto opened = openStatement(*m_db, choice(contract, from, to));
    QVERIFY(std::holds_alternative<QString>(opened));
    QCOMPARE(std::get<QString>(opened), message);
    // No movement has its price rewritten from 9, and nothing is written to czbtem, so the refusal
    // comes before any write.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM czb WHERE a4 <> 9").toInt(), 0);
    QCOMPARE(m_db->scalar("SELECT count(*) FROM czbtem").toInt(), 0);
}

// A material of the contract priced 0 in the catalogue is refused, however the statement is
// opened: the price refresh would otherwise price its movements at 0.
void TestStatementStore::zeroCataloguePrice() {
    // Only 扣件's catalogue price is set to 0; the refusal message names that material and its
    // price.
    m_db->exec("UPDATE sp1 SET dj = 0 WHERE namea = '扣件'");
    const auto opened = openStatement(*m_db, choice("HT001", {}, QDate(2024, 3, 31)));
    QVERIFY(std::holds_alternative<QString>(opened));
    QCOMPARE(std::get<QString>(opened),
             QStringLiteral("材料单价不能为空,请重新输入！（材料：扣件，单价：“0”）"));
    // The refusal leaves every movement's stored price as the fixture wrote it.
    QCOMPARE(m_db->scalar("SELECT count(*) FROM czb WHERE a4 <> 9").toInt(), 0);
}

QTEST_GUILESS_MAIN(TestStatementStore)
#include "tst_statementstore.moc"
