// The contract list of the summary and query windows, the customer-balance list and the stock
// figures over the store of summaryfixture.h.

#include "fixtures/storebackend.h"
#include "fixtures/summaryfixture.h"
#include "settle/core/contractlist.h"
#include "settle/core/customerbalance.h"
#include "settle/core/stock.h"
#include "store/database.h"

#include <QTemporaryDir>
#include <QTest>

using namespace settle;

Q_DECLARE_METATYPE(ContractScope)
Q_DECLARE_METATYPE(BalanceOrder)

class TestSummaryQueries : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    void init();
    void cleanup();
    void contractList_data();
    void contractList();
    void balance_data();
    void balance();
    void subtotalsByMaterial();
    void stock();

  private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<store::Database> m_db;
};

namespace {

QString number(const QVariant &value) {
    const double n = value.toDouble();
    return QString::number(n == 0 ? 0.0 : n);
}

// "khm namea a1 a2 a3" per row, or "namea kc kc1 nowkc".
QStringList texts(const QList<QVariantList> &rows) {
    QStringList result;
    for (const QVariantList &row : rows) {
        QStringList fields;
        for (const QVariant &value : row)
            fields << (value.typeId() == QMetaType::QString ? value.toString() : number(value));
        result << fields.join(u' ');
    }
    return result;
}

QStringList numbers(const QList<master::Contract> &contracts) {
    QStringList result;
    for (const master::Contract &contract : contracts)
        result << contract.number;
    return result;
}

} // namespace

void TestSummaryQueries::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = std::make_unique<store::Database>(m_dir->path());
    summaryfixture::fill(*m_db);
}

void TestSummaryQueries::cleanup() {
    m_db.reset();
    m_dir.reset();
}

void TestSummaryQueries::contractList_data() {
    QTest::addColumn<ContractScope>("scope");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    const auto open = ContractScope::Open;
    const auto all = ContractScope::All;
    QTest::newRow("open, in the order entered")
        << open << "" << QStringList{"HT05", "HT01", "HT02", "HT03", "HT06"};
    QTest::newRow("open, part of the number")
        << open << "T0" << QStringList{"HT05", "HT01", "HT02", "HT03", "HT06"};
    QTest::newRow("open, a double quote") << open << "\"" << QStringList{"HT06"};
    QTest::newRow("open, trimmed text with a double quote")
        << open << " 己\"公 " << QStringList{"HT06"};
    QTest::newRow("open, a single quote") << open << "'" << QStringList{};
    QTest::newRow("open, % is no wildcard") << open << "%" << QStringList{};
    QTest::newRow("open, _ is no wildcard") << open << "HT0_" << QStringList{};
    QTest::newRow("open, blanks only")
        << open << "  " << QStringList{"HT05", "HT01", "HT02", "HT03", "HT06"};
    QTest::newRow("open, a settled contract's customer") << open << "丁" << QStringList{};
    QTest::newRow("all, a settled contract's customer") << all << "丁" << QStringList{"HT04"};
    QTest::newRow("all") << all << ""
                         << QStringList{"HT05", "HT01", "HT02", "HT03", "HT04", "HT06"};
}

void TestSummaryQueries::contractList() {
    QFETCH(ContractScope, scope);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    QCOMPARE(numbers(listContracts(*m_db, scope, search)), expected);
}

void TestSummaryQueries::balance_data() {
    QTest::addColumn<ContractScope>("scope");
    QTest::addColumn<QString>("search");
    QTest::addColumn<BalanceOrder>("order");
    QTest::addColumn<QStringList>("expected"); // khm namea issued returned held

    // Built per catalogue material (钢管, 扣件, 模板, 方木), within it per listed contract (HT05,
    // HT01, HT02, HT03, HT06); a contract that never issued a material has no row for it.
    // 钢管: HT05 +20 -5; HT01 +100 -40 -10; HT02 +10. 扣件: HT01 +200; HT06 +30 -50. 模板:
    // HT03 +10; HT06 +1. Nobody rented 方木; 旧料 is not in the catalogue. Sorted by customer
    // name as a Chinese reader expects, by pinyin: 丙 bing, 己 ji, 甲 jia, 戊 wu, 乙 yi; the rows
    // of a customer in the order built.
    QTest::newRow("open contracts by customer")
        << ContractScope::Open << "" << BalanceOrder::Customer
        << QStringList{"丙公司 模板 10 0 10 HT03",   "己\"公司 扣件 30 50 -20 HT06",
                       "己\"公司 模板 1 0 1 HT06",   "甲公司 钢管 100 50 50 HT01",
                       "甲公司 扣件 200 0 200 HT01", "戊公司 钢管 20 5 15 HT05",
                       "乙公司 钢管 10 0 10 HT02"};
    // Sorted by material name, by pinyin: 钢管 gang, 扣件 kou, 模板 mo; the rows of a material in
    // the order built.
    QTest::newRow("open contracts by material")
        << ContractScope::Open << "" << BalanceOrder::Material
        << QStringList{"戊公司 钢管 20 5 15 HT05",     "甲公司 钢管 100 50 50 HT01",
                       "乙公司 钢管 10 0 10 HT02",     "甲公司 扣件 200 0 200 HT01",
                       "己\"公司 扣件 30 50 -20 HT06", "丙公司 模板 10 0 10 HT03",
                       "己\"公司 模板 1 0 1 HT06"}; // HT04 only returned 扣件: no row for it.
    QTest::newRow("a search lists settled contracts too")
        << ContractScope::All << "丁" << BalanceOrder::Customer
        << QStringList{"丁公司 钢管 7 0 7 HT04"};
}

void TestSummaryQueries::balance() {
    QFETCH(ContractScope, scope);
    QFETCH(QString, search);
    QFETCH(BalanceOrder, order);
    QFETCH(QStringList, expected);

    const TableLines built = runCustomerBalance(*m_db, listContracts(*m_db, scope, search), order);
    QCOMPARE(texts(built.lines), expected);
    QCOMPARE(texts(readCustomerBalance(*m_db).lines), expected);
    // Sorted the other way and back, the rows of a name keep the order they were built in.
    sortCustomerBalance(*m_db, order == BalanceOrder::Customer ? BalanceOrder::Material
                                                               : BalanceOrder::Customer);
    sortCustomerBalance(*m_db, order);
    QCOMPARE(texts(readCustomerBalance(*m_db).lines), expected);
}

// The printed list by material has a subtotal per material, over rows that come together.
void TestSummaryQueries::subtotalsByMaterial() {
    runCustomerBalance(*m_db, listContracts(*m_db, ContractScope::Open), BalanceOrder::Customer);
    sortCustomerBalance(*m_db, BalanceOrder::Material);
    QList<QVariantList> subtotals;
    for (const QVariantList &row : readCustomerBalance(*m_db).lines) {
        if (subtotals.isEmpty() || subtotals.last()[0] != row[1])
            subtotals.append({row[1], 0.0, 0.0, 0.0});
        for (int i = 1; i <= 3; ++i)
            subtotals.last()[i] = subtotals.last()[i].toDouble() + row[i + 1].toDouble();
    } // 钢管 20 + 100 + 10, 5 + 50 + 0, 15 + 50 + 10; 扣件 200 + 30, 0 + 50, 200 - 20; 模板 10 + 1.
    QCOMPARE(texts(subtotals), (QStringList{"钢管 130 55 75", "扣件 230 50 180", "模板 11 0 11"}));
}

void TestSummaryQueries::stock() {
    // Open contracts only, whatever the dates. 钢管: HT05 15 + HT01 50 + HT02 10 (HT04 is settled).
    // // 扣件, no opening stock entered: HT01 200 + HT06 (30 - 50). 模板: HT03 10 + HT06 1. 方木
    // was never rented.
    const QStringList expected{"钢管 1000 75 925", "扣件 0 180 -180", "模板 50 11 39",
                               "方木 80 0 80"};
    const TableLines stock = runStockStatistics(*m_db);
    QCOMPARE(stock.columns, (QStringList{"namea", "kc", "kc1", "nowkc"}));
    QCOMPARE(texts(stock.lines), expected);
    QCOMPARE(texts(m_db->rows("SELECT namea, kc, kc1, nowkc FROM sp1 ORDER BY rowid")), expected);
    QCOMPARE(m_db->scalar("SELECT count(*) FROM sp1 WHERE kc IS NULL").toInt(), 0);
}

QTEST_GUILESS_MAIN(TestSummaryQueries)
#include "tst_summaryqueries.moc"
