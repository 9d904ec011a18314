// The two summaries over small stores: hand-worked lines, which contracts get one, each line
// against the computation of its contract alone, and the rows stored and printed.

#include "common/core/csv.h"
#include "fixtures/statementfixture.h"
#include "fixtures/storebackend.h"
#include "fixtures/summaryfixture.h"
#include "settle/core/catalogue.h"
#include "settle/core/computation.h"
#include "settle/core/summary.h"
#include "store/database.h"

#include <QTemporaryDir>
#include <QTest>

using namespace settle;

Q_DECLARE_METATYPE(SummaryKind)
Q_DECLARE_METATYPE(MaterialChoice)
Q_DECLARE_METATYPE(MovementOrder)

class TestSummaryLines : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    void init();
    void cleanup();
    void values_data();
    void values();
    void linedContracts_data();
    void linedContracts();
    void onlyMovementOnTheCutOffDate_data();
    void onlyMovementOnTheCutOffDate();
    void equalsContractAlone_data();
    void equalsContractAlone();
    void catalogueLetterCase();
    void movementOrder_data();
    void movementOrder();
    void storedAndPrinted();

  private:
    TableLines run(SummaryKind kind, Method method, const MaterialChoice &choice = {},
                   const QDate &cutOff = QDate(2024, 1, 31));

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<store::Database> m_db;
};

namespace {

qsizetype lineOf(const TableLines &lines, const QString &contract) {
    for (qsizetype i = 0; i < lines.lines.size(); ++i)
        if (lines.value(i, "numa").toString() == contract)
            return i;
    return -1;
}

QStringList csv(const TableLines &lines) {
    return common::csvText(lines.columns, lines.lines).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

void TestSummaryLines::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = std::make_unique<store::Database>(m_dir->path());
    summaryfixture::fill(*m_db);
}

void TestSummaryLines::cleanup() {
    m_db.reset();
    m_dir.reset();
}

TableLines TestSummaryLines::run(SummaryKind kind, Method method, const MaterialChoice &choice,
                                 const QDate &cutOff) {
    const SummaryRequest request{kind, listContracts(*m_db, ContractScope::Open), cutOff, method,
                                 choice};
    return *runSummary(*m_db, request);
}

// Cut-off date 2024-01-31 throughout; the store is described in summaryfixture.h.
void TestSummaryLines::values_data() {
    QTest::addColumn<SummaryKind>("kind");
    QTest::addColumn<int>("method");
    QTest::addColumn<MaterialChoice>("choice");
    QTest::addColumn<QString>("contract");
    QTest::addColumn<QVariantMap>("expected"); // an invalid value: the column stays empty

    const auto D = SummaryKind::Distribution;
    const auto F = SummaryKind::Fees;
    const MaterialChoice all;
    // HT01's 钢管 return of 02-10 lies after the cut-off date and counts for nothing. 钢管: 01-11
    // charges the 100 held for 10 days at 1: 1000; the closing row the 60 held from 01-11 to
    // 01-31 at 1: 1200. Its price is the first one shown, 1 (01-01 shows none). 扣件: closing row
    // 200 × 26 days × 0.5 = 2600. 旧料 (750) is no longer in the catalogue. Held: 钢管 100 - 40 =
    // 60, 扣件 200; daily rent 60 × 1 + 200 × 0.5 = 160. Deposits 1000 + 500 + 200 (the 7 under
    // another name belong to someone else); rent paid 300 + 100. Receivable 4800 - 400 - 1700 +
    // 120 + 45.5 = 2865.5.
    QTest::newRow("distribution: a movement after the cut-off date counts for nothing, method 0")
        << D << 0 << all << "HT01"
        << QVariantMap{{"khm", "甲公司"},
                       {"numa", "HT01"},
                       {"a1", 60},
                       {"b1", 1},
                       {"a2", 200},
                       {"b2", 0.5},
                       {"a3", 0},
                       {"b3", 0},
                       {"a4", 0},
                       {"b4", 0},
                       {"a15", 0},
                       {"b15", 0},
                       {"a20", 160},
                       {"a21", 4800},
                       {"a0", 1700},
                       {"a22", 400},
                       {"tem1", "否"},
                       {"tem2", 120},
                       {"tem3", QVariant()},
                       {"tem4", 45.5},
                       {"a23", 2865.5}};
    // 钢管 01-01..01-11: 100 × 11 = 1100; 01-12..01-31: 60 × 20 = 1200. 扣件 01-05..01-31:
    // 200 × 27 × 0.5 = 2700. Receivable 5000 - 400 - 1700 + 165.5 = 3065.5.
    QTest::newRow("distribution: a movement after the cut-off date counts for nothing, method 2")
        << D << 2 << all << "HT01"
        << QVariantMap{{"a1", 60},   {"b1", 1},     {"a2", 200},    {"b2", 0.5},
                       {"a20", 160}, {"a21", 5000}, {"a23", 3065.5}};
    // 模板 closing row 10 × 10 days × 2 = 200; deposit 1000: 200 - 1000 = -800.
    QTest::newRow("distribution: negative receivable")
        << D << 0 << all << "HT03"
        << QVariantMap{{"a3", 10},   {"b3", 2},  {"a20", 20},  {"a21", 200},
                       {"a0", 1000}, {"a22", 0}, {"a23", -800}};
    // 扣件 01-20 charges the 30 held for 10 days × 0.5 = 150; the -20 held after bears nothing.
    // 模板 1 × 1 day × 1.005 = 1.00499999999999989 is 100.5 cents to 15 digits: 1.01.
    // Daily rent -20 × 0.5 + 1 × 1.005 = -8.995.
    QTest::newRow("distribution: returned more than issued; rounding to 15 digits")
        << D << 0 << all << "HT06"
        << QVariantMap{{"khm", "己\"公司"}, {"a2", -20},     {"b2", 0.5},     {"a3", 1},
                       {"b3", 1.005},       {"a20", -8.995}, {"a21", 151.01}, {"a23", 151.01}};
    // 钢管 01-21 charges 20 × 20 days = 400, the closing row 15 × 10 days = 150; the deposit
    // under the new name is the contract's: 550 - 100 = 450.
    QTest::newRow("distribution: customer renamed on the movements, one line by number")
        << D << 0 << all << "HT05"
        << QVariantMap{{"khm", "戊公司"}, {"a1", 15},  {"b1", 1},   {"a20", 15},
                       {"a21", 550},      {"a0", 100}, {"a23", 450}};
    // Every material counts here, 旧料 too: 4800 + 10 × 25 days × 3 = 5550. Deposits: " 银行 "
    // 500 by bank, "现金" 1000 and the empty type 200 in cash.
    // 5550 + 120 + 45.5 - 500 - 1200 - 300 - 100 = 3615.5.
    QTest::newRow("fees: padded 银行 is bank, an empty type cash")
        << F << 0 << all << "HT01"
        << QVariantMap{{"khm", "甲公司"},    {"numa", "HT01"},     {"a1", 5550},
                       {"a2", 120},          {"a3", 45.5},         {"a4", 500},
                       {"a5", 1200},         {"a6", 300},          {"a7", 100},
                       {"a8", 3615.5},       {"a9", "否"},         {"tem1", QVariant()},
                       {"tem2", QVariant()}, {"tem3", QVariant()}, {"tem4", QVariant()}};
    // Only 钢管, the first catalogue material: 1000 + 1200; payments and charges of the whole
    // contract: 2200 + 120 + 45.5 - 500 - 1200 - 300 - 100 = 265.5.
    QTest::newRow("fees: 分类材料 with no name picked takes the first material")
        << F << 0 << MaterialChoice{true, {}} << "HT01"
        << QVariantMap{{"a1", 2200}, {"a4", 500}, {"a5", 1200},
                       {"a6", 300},  {"a7", 100}, {"a8", 265.5}};
    // HT06's 模板 is left out.
    QTest::newRow("fees: 分类材料 扣件") << F << 0 << MaterialChoice{true, "扣件"} << "HT06"
                                         << QVariantMap{{"a1", 150}, {"a8", 150}};
    QTest::newRow("fees: negative receivable")
        << F << 0 << all << "HT03"
        << QVariantMap{{"a1", 200}, {"a4", 0}, {"a5", 1000}, {"a8", -800}};
    QTest::newRow("fees: customer renamed on the movements, one line by number")
        << F << 0 << all << "HT05"
        << QVariantMap{{"khm", "戊公司"}, {"a1", 550}, {"a4", 100}, {"a5", 0}, {"a8", 450}};
}

void TestSummaryLines::values() {
    QFETCH(SummaryKind, kind);
    QFETCH(int, method);
    QFETCH(MaterialChoice, choice);
    QFETCH(QString, contract);
    QFETCH(QVariantMap, expected);

    const TableLines lines = run(kind, *methodFromCode(method), choice);
    const qsizetype at = lineOf(lines, contract);
    QVERIFY(at >= 0);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant actual = lines.value(at, it.key());
        if (!it.value().isValid())
            QVERIFY2(actual.isNull(), qPrintable(it.key()));
        else if (it.value().typeId() == QMetaType::QString)
            QCOMPARE(actual.toString(), it.value().toString());
        else
            QVERIFY2(qFuzzyCompare(1 + actual.toDouble(), 1 + it.value().toDouble()),
                     qPrintable(QStringLiteral("%1: %2, expected %3")
                                    .arg(it.key(), actual.toString(), it.value().toString())));
    }
}

void TestSummaryLines::linedContracts_data() {
    QTest::addColumn<SummaryKind>("kind");
    QTest::addColumn<MaterialChoice>("choice");
    QTest::addColumn<QStringList>("expected");

    // Listed HT05 first; HT02 moves only after the cut-off date; HT04 is settled, not listed.
    QTest::newRow("distribution, in contract number order")
        << SummaryKind::Distribution << MaterialChoice{}
        << QStringList{"HT01", "HT03", "HT05", "HT06"};
    QTest::newRow("distribution: no material choice")
        << SummaryKind::Distribution << MaterialChoice{true, "模板"}
        << QStringList{"HT01", "HT03", "HT05", "HT06"};
    QTest::newRow("fees, 全部材料")
        << SummaryKind::Fees << MaterialChoice{} << QStringList{"HT01", "HT03", "HT05", "HT06"};
    // HT02's only 钢管 lies after the cut-off date.
    QTest::newRow("fees, 分类材料 with no name picked: 钢管")
        << SummaryKind::Fees << MaterialChoice{true, {}} << QStringList{"HT01", "HT05"};
    QTest::newRow("fees, 分类材料 模板")
        << SummaryKind::Fees << MaterialChoice{true, "模板"} << QStringList{"HT03", "HT06"};
    QTest::newRow("fees, 分类材料 of a material nobody rented")
        << SummaryKind::Fees << MaterialChoice{true, "方木"} << QStringList{};
}

void TestSummaryLines::linedContracts() {
    QFETCH(SummaryKind, kind);
    QFETCH(MaterialChoice, choice);
    QFETCH(QStringList, expected);

    const TableLines lines = run(kind, Method::LookBack, choice);
    QStringList contracts;
    for (qsizetype i = 0; i < lines.lines.size(); ++i)
        contracts << lines.value(i, "numa").toString();
    QCOMPARE(contracts, expected);
}

void TestSummaryLines::onlyMovementOnTheCutOffDate_data() {
    QTest::addColumn<SummaryKind>("kind");
    QTest::addColumn<int>("method");
    QTest::addColumn<QVariantMap>("expected");

    // HT03's only movement, 模板 +10 at 2 on 01-21, is the cut-off date itself: it counts. The
    // look-back closing row charges 0 days (method 0) or 1 day (method 1); method 2 charges the
    // day of the issue: 10 × 1 × 2 = 20. Deposit 1000 in cash.
    const auto D = SummaryKind::Distribution;
    const auto F = SummaryKind::Fees;
    QTest::newRow("distribution, method 0")
        << D << 0 << QVariantMap{{"a3", 10}, {"a20", 20}, {"a21", 0}, {"a23", -1000}};
    QTest::newRow("distribution, method 1")
        << D << 1 << QVariantMap{{"a3", 10}, {"a20", 20}, {"a21", 20}, {"a23", -980}};
    QTest::newRow("distribution, method 2")
        << D << 2 << QVariantMap{{"a3", 10}, {"a20", 20}, {"a21", 20}, {"a23", -980}};
    QTest::newRow("fees, method 0")
        << F << 0 << QVariantMap{{"a1", 0}, {"a5", 1000}, {"a8", -1000}};
    QTest::newRow("fees, method 1")
        << F << 1 << QVariantMap{{"a1", 20}, {"a5", 1000}, {"a8", -980}};
    QTest::newRow("fees, method 2")
        << F << 2 << QVariantMap{{"a1", 20}, {"a5", 1000}, {"a8", -980}};
}

// On or before the cut-off date is included: a contract whose only movement is dated on it gets
// its line.
void TestSummaryLines::onlyMovementOnTheCutOffDate() {
    QFETCH(SummaryKind, kind);
    QFETCH(int, method);
    QFETCH(QVariantMap, expected);

    const TableLines lines = run(kind, *methodFromCode(method), {}, QDate(2024, 1, 21));
    const qsizetype at = lineOf(lines, "HT03");
    QVERIFY(at >= 0);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(qFuzzyCompare(1 + lines.value(at, it.key()).toDouble(), 1 + it.value().toDouble()),
                 qPrintable(QStringLiteral("%1: %2, expected %3")
                                .arg(it.key(), lines.value(at, it.key()).toString(),
                                     it.value().toString())));
}

void TestSummaryLines::equalsContractAlone_data() {
    QTest::addColumn<bool>("statementStore"); // the statement tests' store instead
    QTest::addColumn<QDate>("cutOff");
    QTest::addColumn<SummaryKind>("kind");
    QTest::addColumn<QString>("material"); // the fee summary's 分类材料, or empty for all

    const QList<std::pair<bool, QDate>> stores = {
        {false, QDate(2024, 1, 31)}, {true, QDate(2024, 2, 10)}, {true, QDate(2024, 3, 20)}};
    for (const auto &[statementStore, cutOff] : stores)
        for (const auto &[kind, material] : {std::pair{SummaryKind::Distribution, QString()},
                                             std::pair{SummaryKind::Fees, QString()},
                                             std::pair{SummaryKind::Fees, QString("钢管")}})
            QTest::addRow("%s store to %s, %s %s", statementStore ? "statement" : "summary",
                          qPrintable(cutOff.toString("MM-dd")),
                          kind == SummaryKind::Fees ? "fees" : "distribution",
                          material.isEmpty() ? "every material" : qPrintable(material))
                << statementStore << cutOff << kind << material;
}

// Per contract, what the line holds is what the computation gives for that contract alone.
void TestSummaryLines::equalsContractAlone() {
    QFETCH(bool, statementStore);
    QFETCH(QDate, cutOff);
    QFETCH(SummaryKind, kind);
    QFETCH(QString, material);

    if (statementStore) {
        cleanup();
        m_dir = std::make_unique<QTemporaryDir>();
        m_db = std::make_unique<store::Database>(m_dir->path());
        statementfixture::fill(*m_db);
    }
    const QStringList catalogue = catalogueNames(*m_db);
    const QList<master::Contract> contracts = listContracts(*m_db, ContractScope::Open);
    for (Method method : {Method::LookBack, Method::LookBackInclusive, Method::LookAhead}) {
        const TableLines lines =
            run(kind, method, MaterialChoice{!material.isEmpty(), material}, cutOff);
        for (const master::Contract &contract : contracts) {
            const QList<Movement> movements =
                readMovements(*m_db, contract.number, MovementOrder::Summary, cutOff, material);
            const bool lined = !movements.isEmpty();
            const qsizetype at = lineOf(lines, contract.number);
            QCOMPARE(at >= 0, lined);
            if (!lined)
                continue;

            const QList<StatementRow> rows =
                computeStatement(movements, {method, cutOff, contract.customer});
            double rent = 0;
            for (const StatementRow &row : rows)
                if (kind == SummaryKind::Fees || catalogue.contains(row.name))
                    rent += row.rent;
            QCOMPARE(lines.value(at, kind == SummaryKind::Fees ? "a1" : "a21").toDouble(), rent);
            if (kind == SummaryKind::Fees)
                continue;
            for (int k = 0; k < catalogue.size(); ++k) {
                double held = 0;
                for (const StatementRow &row : rows)
                    if (row.name == catalogue[k])
                        held += row.quantity.value_or(0);
                QCOMPARE(lines.value(at, QStringLiteral("a%1").arg(k + 1)).toDouble(), held);
            }
        }
    }
}

// A movement finds its catalogue material whatever the letter case of its name.
void TestSummaryLines::catalogueLetterCase() {
    m_db->exec("INSERT INTO sp1 (namea, dj, kc, numsb) VALUES ('PVC', 1, 0, 4)");
    m_db->exec("INSERT INTO czb (khm, numa, datea, namea, a1, a4, a6, a8)"
               " VALUES ('丙公司', 'HT03', '2024-01-21', 'pvc', 4, 0.25, 0, 0)");
    const TableLines lines = run(SummaryKind::Distribution, Method::LookBack);
    const qsizetype at = lineOf(lines, "HT03");
    // Material 5: closing row 4 × 10 days × 0.25 = 10, beside 模板's 200.
    QCOMPARE(lines.value(at, "a5").toDouble(), 4.0);
    QCOMPARE(lines.value(at, "b5").toDouble(), 0.25);
    QCOMPARE(lines.value(at, "a21").toDouble(), 210.0);
}

void TestSummaryLines::movementOrder_data() {
    QTest::addColumn<MovementOrder>("order");
    QTest::addColumn<QStringList>("expected");

    // HT03 has 模板 +10 on 01-21; then -2 with 3 stop days and +20 are entered for the same day.
    QTest::newRow("summary: stop days first, then as entered")
        << MovementOrder::Summary << QStringList{"-2 s3", "10 s0", "20 s0"};
    QTest::newRow("statement: stop days first, then issues by size")
        << MovementOrder::Statement << QStringList{"-2 s3", "20 s0", "10 s0"};
}

// Reading several contracts at once orders each contract's movements as reading it alone does.
void TestSummaryLines::movementOrder() {
    QFETCH(MovementOrder, order);
    QFETCH(QStringList, expected);

    m_db->exec("INSERT INTO czb (khm, numa, datea, namea, a1, a4, a6, a8) VALUES"
               " ('丙公司', 'HT03', '2024-01-21', '模板', -2, 2, 0, 3),"
               " ('丙公司', 'HT03', '2024-01-21', '模板', 20, 2, 0, 0)");
    const auto texts = [](const QList<Movement> &movements) {
        QStringList result;
        for (const Movement &m : movements)
            result << QStringLiteral("%1 s%2").arg(m.quantity).arg(m.stopDays);
        return result;
    };
    const QDate cutOff(2024, 12, 31);
    QCOMPARE(texts(readMovements(*m_db, "HT03", order, cutOff)), expected);
    QCOMPARE(texts(readMovementsOfContracts(*m_db, {"HT01", "HT03"}, order, cutOff).value("HT03")),
             expected);
}

// The lines are the table's rows in the order written, which is the order the table is read back
// in; a command prints them with the table's columns as header.
void TestSummaryLines::storedAndPrinted() {
    const TableLines distribution = run(SummaryKind::Distribution, Method::LookBack);
    const TableLines fees = run(SummaryKind::Fees, Method::LookBack);

    QCOMPARE(
        csv(distribution).first(),
        QString(
            "khm,numa,a0,b1,b2,b3,b4,b5,b6,b7,b8,b9,b10,b11,b12,b13,b14,b15,a20,a21,a22,a23,tem1,"
            "tem2,tem3,tem4,a1,a2,a3,a4,a5,a6,a7,a8,a9,a10,a11,a12,a13,a14,a15"));
    QCOMPARE(csv(distribution).at(1),
             QString("甲公司,HT01,1700,1,0.5,0,0,0,0,0,0,0,0,0,0,0,0,0,160,4800,"
                     "400,2865.5,否,120,,45.5,60,200,0,0,0,0,0,0,0,0,0,0,0,0,0"));
    QCOMPARE(csv(fees), (QStringList{"khm,numa,a1,a2,a3,a4,a5,a6,a7,a8,a9,tem1,tem2,tem3,tem4",
                                     "甲公司,HT01,5550,120,45.5,500,1200,300,100,3615.5,否,,,,",
                                     "丙公司,HT03,200,0,0,0,1000,0,0,-800,否,,,,",
                                     "戊公司,HT05,550,0,0,100,0,0,0,450,否,,,,",
                                     "\"己\"\"公司\",HT06,151.01,0,0,0,0,0,0,151.01,否,,,,"}));

    for (const auto &[lines, readBack] :
         {std::pair{distribution, "SELECT * FROM czbhz ORDER BY tem1, numa"},
          std::pair{fees, "SELECT * FROM czbhz1 ORDER BY a9, numa"}}) {
        const TableLines stored{lines.table, lines.columns, m_db->rows(readBack)};
        QCOMPARE(csv(stored), csv(lines));
    }
}

QTEST_GUILESS_MAIN(TestSummaryLines)
#include "tst_summarylines.moc"
