// The statement command of the program, run as a separate process on a fixture store: it prints
// what the computation gives for the refreshed prices, and refuses as the chooser does.

#include "app/programrun.h"
#include "fixtures/statementfixture.h"
#include "settle/core/openstatement.h"
#include "store/database.h"

#include <QTemporaryDir>
#include <QTest>

using namespace settle;

// Runs the program's statement command as a child process against a fixture store and checks its
// output, error text and exit status. initTestCase fills the store in m_dir once, and every test
// then reads it through statementRun, which adds --data-dir and the command name. The expected CSV
// lines are built from the same store by statementfixture, so the test compares the program
// against the in-process computation. One test instead rebuilds a separate store without the later
// columns.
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

        // With no --method, the expected rows use code 1, so this row only passes while the
        // fixture's stored method is 1.
        QTest::newRow("stored method") << QStringList{} << 1 << QDate();
        QTest::newRow("method 2") << QStringList{"--method", "2"} << 2 << QDate();
        QTest::newRow("method 0, date range")
            << QStringList{"--method", "0", "--from", "2024-02-10"} << 0 << QDate(2024, 2, 10);
    }
    void statement() {
        QFETCH(QStringList, options);
        QFETCH(int, method);
        QFETCH(QDate, from);

        // An invalid from date passed to expectedRows stands for the whole period, as in the first
        // two rows.
        const ProgramRun run = statementRun(QStringList{"HT001", "--to", "2024-03-20"} + options);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        store::Database db(m_dir.path());
        // Empty lines are skipped, so a trailing newline from the program adds no line to the
        // comparison.
        QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts),
                 statementfixture::csvLines(statementfixture::expectedRows(
                     db, *methodFromCode(method), QDate(2024, 3, 20), from)));
    }

    // A store written before the later columns of czb and czbtem gains them when a command opens
    // it, and its date-range statement is the same as on a current store.
    void storeBeforeTheLaterColumns() {
        QTemporaryDir old;
        {
            store::Database db(old.path());
            statementfixture::fill(db);
            // The copy keeps only the columns up to a9, so a10 and later are gone from czb.
            db.exec("CREATE TABLE main.czb_old AS SELECT khm, numa, datea, namea, a1, a2, a3, a4, "
                    "a5, a6, a7, a8, a9 FROM main.czb");
            db.exec("DROP TABLE main.czb");
            db.exec("ALTER TABLE main.czb_old RENAME TO czb");
            for (const char *table : {"czbtem", "czbtem1"}) {
                db.exec(QStringLiteral("DROP TABLE main.%1").arg(table));
                db.exec(QStringLiteral("CREATE TABLE main.%1 (numa TEXT, datea TEXT, namea TEXT, "
                                       "a1 REAL, a2 REAL, a3 REAL, a4 REAL, a5 REAL, a6 REAL, "
                                       "a7 REAL, a8 REAL, a9 REAL, khm TEXT)")
                            .arg(table));
            }
        }
        const QStringList options{"HT001", "--to", "2024-03-20", "--from", "2024-02-10"};
        // The same request on the current store gives the output the old store must match.
        const ProgramRun current = statementRun(options);
        const ProgramRun run =
            runProgram(QStringList{"--data-dir", old.path(), "statement"} + options);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, current.out);
        store::Database db(old.path());
        QVERIFY(db.columns("czb").contains("a10"));
    }

    void refusal() {
        const ProgramRun run = statementRun({"HT003", "--to", "2024-12-31"});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        // The message is compared after trimming, so a trailing newline from the program does not
        // matter.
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
