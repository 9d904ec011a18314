// Each summary and query stores its result all or nothing: a store error on the way and an
// abandoned run leave the previous result in place.

#include "fixtures/storebackend.h"
#include "fixtures/summaryfixture.h"
#include "fixtures/tempstore.h"
#include "settle/core/contractlist.h"
#include "settle/core/customerbalance.h"
#include "settle/core/stock.h"
#include "settle/core/summary.h"
#include "store/database.h"

#include <QTemporaryDir>
#include <QTest>

using namespace settle;

// Runs each of the four result writers twice on a filled store and checks that the second run,
// when a trigger fails it partway or its progress callback gives up, leaves the first run's rows
// as they were.
class TestSummaryWrites : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    void init();
    void cleanup();
    void storeError_data();
    void storeError();
    void abandon_data();
    void abandon();

  private:
    // Each test function gets a new directory and store from init, and the store is opened on the
    // directory's path. cleanup releases them in reverse order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<store::Database> m_db;
};

namespace {

// Picks which writer a data row exercises; Distribution and Fees both go through runSummary and
// differ only in the SummaryKind passed.
enum class Writer { Distribution, Fees, Balance, Stock };

// Runs the chosen writer over every open contract with a fixed cut-off of 2024-01-31, so a
// repeated call on an unchanged store recomputes the same result.
void write(store::Database &db, Writer writer) {
    const QList<master::Contract> open = listContracts(db, ContractScope::Open);
    const QDate cutOff(2024, 1, 31);
    switch (writer) {
    case Writer::Distribution:
    case Writer::Fees:
        runSummary(db, {writer == Writer::Fees ? SummaryKind::Fees : SummaryKind::Distribution,
                        open,
                        cutOff,
                        Method::LookBack,
                        {}});
        return;
    case Writer::Balance:
        runCustomerBalance(db, open, BalanceOrder::Material); // 模板's rows come last
        return;
    case Writer::Stock:
        runStockStatistics(db);
        return;
    }
}

} // namespace

// Needed so QTest::addColumn<Writer> and QFETCH can carry the enum in test data.
Q_DECLARE_METATYPE(Writer)

void TestSummaryWrites::init() {
    // Every test function starts from a newly filled store in its own temporary directory, so the
    // trigger created by one storeError row does not reach the next row.
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = std::make_unique<store::Database>(m_dir->path());
    summaryfixture::fill(*m_db);
}

void TestSummaryWrites::cleanup() {
    // The database is destroyed before the directory it lives in is removed.
    m_db.reset();
    m_dir.reset();
}

void TestSummaryWrites::storeError_data() {
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("failure"); // trigger event and condition: the last row written

    // The two summaries are failed on contract HT06, the customer balance on a material name, and
    // stock on an UPDATE rather than an INSERT, since the stock writer changes sp1 rows in place.
    QTest::newRow("distribution") << Writer::Distribution << "czbhz"
                                  << "INSERT ON czbhz WHEN NEW.numa = 'HT06'";
    QTest::newRow("fees") << Writer::Fees << "czbhz1"
                          << "INSERT ON czbhz1 WHEN NEW.numa = 'HT06'";
    QTest::newRow("customer balance") << Writer::Balance << "czbtem"
                                      << "INSERT ON czbtem WHEN NEW.namea = '模板'";
    QTest::newRow("stock") << Writer::Stock << "sp1"
                           << "UPDATE ON sp1 WHEN NEW.namea = '方木'";
}

// The failing row comes after others were written; the second run would also change HT03's
// 模板 figures.
void TestSummaryWrites::storeError() {
    QFETCH(Writer, writer);
    QFETCH(QString, table);
    QFETCH(QString, failure);

    // The first run's rows are the baseline the failing run must leave untouched.
    write(*m_db, writer);
    const QStringList before = tableRows(*m_db, table);
    // Without a new czb line the second run would rewrite identical values, and a partial write
    // that slipped through could not be told from the baseline.
    m_db->exec("INSERT INTO czb (khm, numa, datea, namea, a1, a4, a6, a8)"
               " VALUES ('丙公司', 'HT03', '2024-01-25', '模板', 5, 2, 0, 0)");
    // A BEFORE trigger that raises ABORT fails the statement it fires on; the failure column
    // supplies event, table and WHEN clause, e.g. BEFORE INSERT ON czbhz WHEN NEW.numa = 'HT06'.
    m_db->exec("CREATE TRIGGER failing BEFORE " + failure +
               " BEGIN SELECT RAISE(ABORT, '写入失败'); END");

    // The abort must reach the caller as store::Error, and afterwards the table must hold exactly
    // the captured rows, not a mix of old and new.
    QVERIFY_THROWS_EXCEPTION(store::Error, write(*m_db, writer));
    QCOMPARE(tableRows(*m_db, table), before);
}

void TestSummaryWrites::abandon_data() {
    QTest::addColumn<int>("stopAfter"); // 0: never
    QTest::addColumn<QStringList>("calls");
    // Rows in czbhz after the second run; four means the abandoned run stored nothing.
    QTest::addColumn<int>("linesStored");

    // By 2024-03-31 HT02 moves too: five lines; the first run, to 2024-01-31, stored four.
    QTest::newRow("runs to the end") << 0 << QStringList{"1/5", "2/5", "3/5", "4/5", "5/5"} << 5;
    // Returning false at 2/5 ends the run with no further progress call, so only two calls are
    // recorded.
    QTest::newRow("abandoned after the second contract") << 2 << QStringList{"1/5", "2/5"} << 4;
}

void TestSummaryWrites::abandon() {
    QFETCH(int, stopAfter);
    QFETCH(QStringList, calls);
    QFETCH(int, linesStored);

    write(*m_db, Writer::Distribution);
    QStringList called;
    // Records each call as done/total and asks to continue while done differs from stopAfter; done
    // starts at 1, so stopAfter 0 never stops the run.
    const auto progress = [&](int done, int total) {
        called << QStringLiteral("%1/%2").arg(done).arg(total);
        return done != stopAfter;
    };
    const auto result = runSummary(*m_db,
                                   {SummaryKind::Distribution,
                                    listContracts(*m_db, ContractScope::Open),
                                    QDate(2024, 3, 31),
                                    Method::LookBack,
                                    {}},
                                   progress);
    QCOMPARE(called, calls);
    // runSummary yields an empty optional when abandoned and a value when it runs to the end.
    QCOMPARE(result.has_value(), stopAfter == 0);
    QCOMPARE(m_db->scalar("SELECT count(*) FROM czbhz").toInt(), linesStored);
}

QTEST_GUILESS_MAIN(TestSummaryWrites)
#include "tst_summarywrites.moc"
