// The statement over a store: reading movements, the chooser's steps, the work tables and the
// headless command.

#include "settle/core/csv.h"
#include "settle/core/movement.h"
#include "settle/core/openstatement.h"
#include "settle/core/statementcommand.h"
#include "settle/core/statementrun.h"
#include "settle/statementfixture.h"
#include "store/database.h"

#include <QTemporaryDir>
#include <QTest>

using namespace settle;
using statementfixture::csvLines;

class TestStatementStore : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void readOrder_data();
    void readOrder();
    void charges();
    void singleItem();
    void csvFields_data();
    void csvFields();
    void command_data();
    void command();
    void refusals_data();
    void refusals();

  private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<store::Database> m_db;
};

namespace {

// Runs the command and returns its exit status, standard output and standard error.
struct CommandRun {
    int status;
    QString out;
    QString err;
};
CommandRun runCommand(store::Database &db, const QStringList &arguments) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = runStatementCommand(db, arguments, outStream, errStream);
    return {status, out, err};
}

QStringList tableLines(store::Database &db, WorkTable table) {
    QString text;
    QTextStream stream(&text);
    writeWorkTableCsv(db, table, stream);
    return text.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

void TestStatementStore::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = std::make_unique<store::Database>(m_dir->path());
    statementfixture::fill(*m_db);
}

void TestStatementStore::cleanup() {
    m_db.reset();
    m_dir.reset();
}

void TestStatementStore::readOrder_data() {
    QTest::addColumn<bool>("summary");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("statement: issues before returns of the day")
        << false << QString()
        << QStringList{"扣件 01-05 500", "扣件 02-15 -200", "模板 01-25 40",  "钢管 01-05 100",
                       "钢管 01-20 -30", "钢管 02-10 50",   "钢管 02-10 -20", "钢管 03-01 -100"};
    QTest::newRow("summary: entry order within the day")
        << true << QString()
        << QStringList{"扣件 01-05 500", "扣件 02-15 -200", "模板 01-25 40", "钢管 01-05 100",
                       "钢管 01-20 -30", "钢管 02-10 -20",  "钢管 02-10 50", "钢管 03-01 -100"};
    QTest::newRow("single material") << false << "模板" << QStringList{"模板 01-25 40"};
}

void TestStatementStore::readOrder() {
    QFETCH(bool, summary);
    QFETCH(QString, material);
    QFETCH(QStringList, expected);

    QStringList actual;
    for (const Movement &m : readMovements(
             *m_db, "HT001", summary ? MovementOrder::Summary : MovementOrder::Statement, material))
        actual
            << QStringLiteral("%1 %2 %3").arg(m.material, m.date.toString("MM-dd")).arg(m.quantity);
    QCOMPARE(actual, expected);
}

void TestStatementStore::charges() {
    const Charges sums = contractCharges(*m_db, *findOpenContract(*m_db, "HT001"));
    QCOMPARE(sums.deposits, 1500.0);
    QCOMPARE(sums.rentPaid, 300.0);
    QCOMPARE(sums.repairs, 120.0);
    QCOMPARE(sums.compensation, 45.5);
}

void TestStatementStore::singleItem() {
    StatementRequest request{
        "HT001", Method::LookBack, QDate(2024, 1, 1), QDate(2024, 3, 31), false, "模板"};
    const StatementResult result = runStatement(*m_db, request);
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
    QTest::newRow("shortest decimal") << QVariant(0.1 + 0.2) << "0.30000000000000004";
    QTest::newRow("no exponent") << QVariant(12345678.5) << "12345678.5";
    QTest::newRow("negative zero") << QVariant(-0.0) << "0";
    QTest::newRow("negative") << QVariant(-40.0) << "-40";
    QTest::newRow("text") << QVariant("钢管") << "钢管";
    QTest::newRow("text with a comma and quotes") << QVariant("丁,\"四\"") << "\"丁,\"\"四\"\"\"";
}

void TestStatementStore::csvFields() {
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(csvField(value), expected);
}

void TestStatementStore::command_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("method");
    QTest::addColumn<QDate>("from"); // null: a full-period statement

    const QDate none;
    const QDate from(2024, 2, 10);
    QTest::newRow("stored method (1)") << QStringList{} << 1 << none;
    for (int method : {0, 1, 2}) {
        const QString code = QString::number(method);
        QTest::addRow("method %d", method) << QStringList{"--method", code} << method << none;
        QTest::addRow("method %d, date range", method)
            << QStringList{"--method", code, "--from", "2024-02-10"} << method << from;
    }
}

// The command prints exactly the rows the functions compute from the refreshed prices, and
// leaves them in the work table the statement window shows.
void TestStatementStore::command() {
    QFETCH(QStringList, options);
    QFETCH(int, method);
    QFETCH(QDate, from);

    const CommandRun run = runCommand(*m_db, QStringList{"HT001", "--to", "2024-03-20"} + options);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);

    QCOMPARE(m_db->scalar("SELECT count(*) FROM czb WHERE numa = 'HT001' AND a4 = 9").toInt(), 0);
    QCOMPARE(m_db->scalar("SELECT a4 FROM czb WHERE numa = 'HT001' AND namea = '扣件'").toDouble(),
             0.01);

    const QList<StatementRow> shown =
        statementfixture::expectedRows(*m_db, *methodFromCode(method), QDate(2024, 3, 20), from);
    const QStringList expected = csvLines(shown);
    QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts), expected);
    const WorkTable table = from.isValid() ? WorkTable::RangeStatement : WorkTable::Statement;
    QCOMPARE(tableLines(*m_db, table), expected);
    QCOMPARE(tableLines(*m_db, WorkTable::Statement),
             csvLines(statementfixture::expectedRows(*m_db, *methodFromCode(method),
                                                     QDate(2024, 3, 20), {})));
}

void TestStatementStore::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // the start of the message on standard error

    QTest::newRow("unknown contract") << QStringList{"HT999", "--to", "2024-03-31"} << kNoContract;
    QTest::newRow("settled contract") << QStringList{"HT002", "--to", "2024-03-31"} << kNoContract;
    QTest::newRow("start not before the cut-off date")
        << QStringList{"HT001", "--from", "2024-03-31", "--to", "2024-03-31"} << kDatesReversed;
    QTest::newRow("contract without movements")
        << QStringList{"HT003", "--to", "2024-12-31"} << kNoMovements;
    QTest::newRow("movements only after the cut-off date")
        << QStringList{"HT004", "--to", "2024-03-31"} << kNoMovements;
    QTest::newRow("range ending on the first movement")
        << QStringList{"HT004", "--from", "2024-01-01", "--to", "2024-06-01"}
        << kNoMovementsInRange;
    QTest::newRow("no cut-off date") << QStringList{"HT001"} << "用法:";
    QTest::newRow("two contracts")
        << QStringList{"HT001", "HT004", "--to", "2024-03-31"} << "用法:";
    QTest::newRow("unknown option")
        << QStringList{"HT001", "--to", "2024-03-31", "--x", "1"} << "用法:";
    QTest::newRow("unknown method")
        << QStringList{"HT001", "--to", "2024-03-31", "--method", "3"} << "计算方法只能是";
    QTest::newRow("bad date") << QStringList{"HT001", "--to", "2024-02-30"} << "日期无效";
}

// A refusal prints its message, exits with 1 and changes nothing.
void TestStatementStore::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const CommandRun run = runCommand(*m_db, arguments);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
    QCOMPARE(m_db->scalar("SELECT count(*) FROM czb WHERE a4 <> 9").toInt(), 0);
    QCOMPARE(m_db->scalar("SELECT count(*) FROM czbtem").toInt(), 0);
}

QTEST_GUILESS_MAIN(TestStatementStore)
#include "tst_statementstore.moc"
