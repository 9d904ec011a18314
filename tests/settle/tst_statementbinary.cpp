// The program's headless statement command, run as a separate process on a fixture store.

#include "settle/core/openstatement.h"
#include "settle/statementfixture.h"
#include "store/database.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace settle;

// Runs the statement command in a child process against one store filled in initTestCase. Each
// run's output is then compared with what the shared fixture computes from that same store.
class TestStatementBinary : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void statement_data();
    void statement();
    void refusal();

  private:
    // Runs `rental --data-dir DIR statement ...`; returns its exit status.
    int run(const QStringList &arguments);

    // Path of the program under test, from RENTAL_BINARY; empty makes initTestCase skip every
    // slot.
    QString m_program;
    // Holds the fixture store for the whole test case; each run passes its path as --data-dir.
    QTemporaryDir m_dir;
    // Standard output and error of the latest run that finished, checked by the slot that started
    // it.
    QString m_out;
    QString m_err;
};

// Fills the store once, so every row of statement() and refusal() reads the same movements.
void TestStatementBinary::initTestCase() {
    m_program = qEnvironmentVariable("RENTAL_BINARY");
    if (m_program.isEmpty())
        QSKIP("RENTAL_BINARY names no program (run through ctest)");
    store::Database db(m_dir.path());
    statementfixture::fill(db);
}

// Returns -1 both when the program runs past 60 seconds and when it ends abnormally, so neither
// can pass as exit code 0 or 1.
int TestStatementBinary::run(const QStringList &arguments) {
    QProcess process;
    process.start(m_program, QStringList{"--data-dir", m_dir.path(), "statement"} + arguments);
    if (!process.waitForFinished(60000))
        return -1;
    m_out = QString::fromUtf8(process.readAllStandardOutput());
    m_err = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The method column is the method the output is checked against, not an option. The first row
// passes no --method and expects 1, the method the fixture stores. An invalid from date means no
// date range.
void TestStatementBinary::statement_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("method");
    QTest::addColumn<QDate>("from");

    QTest::newRow("stored method") << QStringList{} << 1 << QDate();
    QTest::newRow("method 2") << QStringList{"--method", "2"} << 2 << QDate();
    QTest::newRow("method 0, date range")
        << QStringList{"--method", "0", "--from", "2024-02-10"} << 0 << QDate(2024, 2, 10);
}

// Blank lines are dropped before comparing, so only the CSV rows count, each equal and in the same
// order as the fixture's rows up to 2024-03-20.
void TestStatementBinary::statement() {
    QFETCH(QStringList, options);
    QFETCH(int, method);
    QFETCH(QDate, from);

    QCOMPARE(run(QStringList{"HT001", "--to", "2024-03-20"} + options), 0);
    QCOMPARE(m_err, QString());
    store::Database db(m_dir.path());
    QCOMPARE(m_out.split(u'\n', Qt::SkipEmptyParts),
             statementfixture::csvLines(statementfixture::expectedRows(db, *methodFromCode(method),
                                                                       QDate(2024, 3, 20), from)));
}

// A contract without movements must exit with 1, print nothing on standard output and only the
// refusal text on standard error.
void TestStatementBinary::refusal() {
    QCOMPARE(run({"HT003", "--to", "2024-12-31"}), 1);
    QCOMPARE(m_out, QString());
    QCOMPARE(m_err.trimmed(), kNoMovements);
}

QTEST_GUILESS_MAIN(TestStatementBinary)
#include "tst_statementbinary.moc"
