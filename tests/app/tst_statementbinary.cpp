// The statement command of the program, run as a separate process on a fixture store: it prints
// what the computation gives for the refreshed prices, and refuses as the chooser does.

#include "app/programrun.h"
#include "fixtures/statementfixture.h"
#include "settle/core/openstatement.h"
#include "store/database.h"

#include <QTemporaryDir>
#include <QTest>

using namespace settle;

class TestStatementBinary : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
        store::Database db(m_dir.path());
        statementfixture::fill(db);
    }

    void statement_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("method");
        QTest::addColumn<QDate>("from");

        QTest::newRow("stored method") << QStringList{} << 1 << QDate();
        QTest::newRow("method 2") << QStringList{"--method", "2"} << 2 << QDate();
        QTest::newRow("method 0, date range")
            << QStringList{"--method", "0", "--from", "2024-02-10"} << 0 << QDate(2024, 2, 10);
    }
    void statement() {
        QFETCH(QStringList, options);
        QFETCH(int, method);
        QFETCH(QDate, from);

        const ProgramRun run = statementRun(QStringList{"HT001", "--to", "2024-03-20"} + options);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        store::Database db(m_dir.path());
        QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts),
                 statementfixture::csvLines(statementfixture::expectedRows(
                     db, *methodFromCode(method), QDate(2024, 3, 20), from)));
    }

    void refusal() {
        const ProgramRun run = statementRun({"HT003", "--to", "2024-12-31"});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.trimmed(), kNoMovements);
    }

  private:
    ProgramRun statementRun(const QStringList &arguments) {
        return runProgram(QStringList{"--data-dir", m_dir.path(), "statement"} + arguments);
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestStatementBinary)
#include "tst_statementbinary.moc"
