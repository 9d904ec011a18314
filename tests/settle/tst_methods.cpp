// The three day-counting methods over a contract's movements, without a store.

#include "settle/core/computation.h"
#include "settle/statementtext.h"

#include <QTest>

using namespace settle;
using namespace statementtext;

// Runs computeStatement directly on movements parsed from text and checks worked totals, edge-case
// rows, which customer the closing rows carry, and how finishRent rounds rent.
class TestMethods : public QObject {
    Q_OBJECT

  private slots:
    void workedExample_data();
    void workedExample();
    void edgeCases_data();
    void edgeCases();
    void closingCustomer_data();
    void closingCustomer();
    void rounding_data();
    void rounding();
};

namespace {

// The method code is dereferenced from methodFromCode without a check, so callers pass only 0, 1
// or 2. The cut-off text is parsed by day like the movement dates.
Options options(int method, const QString &cutOff) {
    Options o;
    o.method = *methodFromCode(method);
    o.cutOff = day(cutOff);
    return o;
}

} // namespace

// Issue 100 on 1 Jan, return 40 on 11 Jan, cut-off 31 Jan, price p.
void TestMethods::workedExample_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("price");
    // Each list holds one value per statement row in order, so its length is also the expected
    // number of rows.
    QTest::addColumn<QList<double>>("days");
    QTest::addColumn<QList<double>>("balances");
    QTest::addColumn<QList<double>>("pricesPerP"); // the price column, 0 where blanked
    // Rents and totals are given for price 1 and multiplied by the row's price in the test, so one
    // set of numbers serves all three prices.
    QTest::addColumn<QList<double>>("rentsPerP");
    QTest::addColumn<double>("totalPerP");

    for (double p : {1.0, 0.35, 2.5}) {
        const QByteArray price = QByteArray::number(p);
        // Method 0 gives three rows. The issue's row has 0 days and a blank price. The return's
        // row charges the 10 days 01-01..01-11 at the 100 held before the return (1000). The
        // closing row charges 20 days at 60 (1200).
        QTest::newRow("method 0, p=" + price)
            << 0 << p << QList<double>{0, 10, 20} << QList<double>{100, 60, 60}
            << QList<double>{0, 1, 1} << QList<double>{0, 1000, 1200} << 2200.0;
        // Method 1 differs only in the closing row, which counts 21 days: 21 × 60 = 1260, total
        // 2260.
        QTest::newRow("method 1, p=" + price)
            << 1 << p << QList<double>{0, 10, 21} << QList<double>{100, 60, 60}
            << QList<double>{0, 1, 1} << QList<double>{0, 1000, 1260} << 2260.0;
        // Method 2 has no closing row. The issue's row charges 01-01..01-11 as 11 days at 100
        // (1100), and the return's row charges 20 days at 60 (1200), total 2300.
        QTest::newRow("method 2, p=" + price)
            << 2 << p << QList<double>{11, 20} << QList<double>{100, 60} << QList<double>{1, 1}
            << QList<double>{1100, 1200} << 2300.0;
    }
}

void TestMethods::workedExample() {
    QFETCH(int, method);
    QFETCH(double, price);
    QFETCH(QList<double>, days);
    QFETCH(QList<double>, balances);
    QFETCH(QList<double>, pricesPerP);
    QFETCH(QList<double>, rentsPerP);
    QFETCH(double, totalPerP);

    const QString p = QString::number(price);
    const QList<StatementRow> rows = computeStatement(
        movements({"01-01 A 100 price=" + p, "01-11 A -40 price=" + p}), options(method, "01-31"));
    QCOMPARE(rows.size(), days.size());
    // running keeps its own cumulative sum, so runningRent is checked at every row and not only in
    // the final total.
    double running = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].days, days[i]);
        QCOMPARE(rows[i].balance, balances[i]);
        QCOMPARE(rows[i].price, pricesPerP[i] * price);
        QCOMPARE(rows[i].rent, rentsPerP[i] * price);
        running += rows[i].rent;
        QCOMPARE(rows[i].runningRent, running);
    }
    QCOMPARE(total(rows), totalPerP * price);
}

void TestMethods::edgeCases_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("cutOff");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("expected");

    // Under method 0 a lone issue's row charges nothing, and the closing row counts 01-10..01-31
    // as 21 days: 5 × 21 = 105. Method 1 counts 22 days (110). Method 2 puts the 22 days on the
    // movement row and adds no closing row.
    QTest::newRow("single issue, method 0")
        << 0 << "01-31" << QStringList{"01-10 A 5"}
        << QStringList{"move A 01-10 01-10..01-10 q5 b5 d0 p0 r0.00 Σ0.00",
                       "close A 01-31 01-10..01-31 b5 d21 p1 r105.00 Σ105.00"};
    QTest::newRow("single issue, method 1")
        << 1 << "01-31" << QStringList{"01-10 A 5"}
        << QStringList{"move A 01-10 01-10..01-10 q5 b5 d0 p0 r0.00 Σ0.00",
                       "close A 01-31 01-10..01-31 b5 d22 p1 r110.00 Σ110.00"};
    QTest::newRow("single issue, method 2")
        << 2 << "01-31" << QStringList{"01-10 A 5"}
        << QStringList{"move A 01-10 01-10..01-31 q5 b5 d22 p1 r110.00 Σ110.00"};

    // With a movement on the cut-off date, method 0's closing row has 0 days. Method 1 still
    // charges that day at the new balance (15). Method 2 gives the day its own one-day row.
    QTest::newRow("movement on the cut-off date, method 0")
        << 0 << "01-31" << QStringList{"01-01 A 10", "01-31 A 5"}
        << QStringList{"move A 01-01 01-01..01-01 q10 b10 d0 p0 r0.00 Σ0.00",
                       "move A 01-31 01-01..01-31 q5 b15 d30 p1 r300.00 Σ300.00",
                       "close A 01-31 01-31..01-31 b15 d0 p1 r0.00 Σ300.00"};
    QTest::newRow("movement on the cut-off date, method 1")
        << 1 << "01-31" << QStringList{"01-01 A 10", "01-31 A 5"}
        << QStringList{"move A 01-01 01-01..01-01 q10 b10 d0 p0 r0.00 Σ0.00",
                       "move A 01-31 01-01..01-31 q5 b15 d30 p1 r300.00 Σ300.00",
                       "close A 01-31 01-31..01-31 b15 d1 p1 r15.00 Σ315.00"};
    QTest::newRow("movement on the cut-off date, method 2")
        << 2 << "01-31" << QStringList{"01-01 A 10", "01-31 A 5"}
        << QStringList{"move A 01-01 01-01..01-30 q10 b10 d30 p1 r300.00 Σ300.00",
                       "move A 01-31 01-31..01-31 q5 b15 d1 p1 r15.00 Σ315.00"};

    // A movement dated after the cut-off still gets a row: 40 days from 01-01 at 10 make 400. The
    // closing interval then runs backwards to -10 days, and its rent is 0, not negative.
    QTest::newRow("movement after the cut-off date, method 0")
        << 0 << "01-31" << QStringList{"01-01 A 10", "02-10 A -4"}
        << QStringList{"move A 01-01 01-01..01-01 q10 b10 d0 p0 r0.00 Σ0.00",
                       "move A 02-10 01-01..02-10 q-4 b6 d40 p1 r400.00 Σ400.00",
                       "close A 01-31 02-10..01-31 b6 d-10 p1 r0.00 Σ400.00"};
    QTest::newRow("movement after the cut-off date, method 2")
        << 2 << "01-31" << QStringList{"01-01 A 10", "02-10 A -4"}
        << QStringList{"move A 01-01 01-01..02-10 q10 b10 d41 p1 r410.00 Σ410.00",
                       "move A 02-10 02-11..01-31 q-4 b6 d-10 p1 r0.00 Σ410.00"};
    // Held quantity and days both negative must not multiply into rent.
    QTest::newRow("over-returned balance past the cut-off date, method 0")
        << 0 << "01-02" << QStringList{"01-01 A 5", "01-03 A -8"}
        << QStringList{"move A 01-01 01-01..01-01 q5 b5 d0 p0 r0.00 Σ0.00",
                       "move A 01-03 01-01..01-03 q-8 b-3 d2 p1 r10.00 Σ10.00",
                       "close A 01-02 01-03..01-02 b-3 d-1 p1 r0.00 Σ10.00"};

    QTest::newRow("issue and return on one day, method 0")
        << 0 << "01-31" << QStringList{"01-05 A 10", "01-05 A -3"}
        << QStringList{"move A 01-05 01-05..01-05 q10 b10 d0 p0 r0.00 Σ0.00",
                       "move A 01-05 01-05..01-05 q-3 b7 d0 p0 r0.00 Σ0.00",
                       "close A 01-31 01-05..01-31 b7 d26 p1 r182.00 Σ182.00"};
    QTest::newRow("issue and return on one day, method 2")
        << 2 << "01-31" << QStringList{"01-05 A 10", "01-05 A -3"}
        << QStringList{"move A 01-05 01-05..01-05 q10 b10 d1 p1 r10.00 Σ10.00",
                       "move A 01-05 01-06..01-31 q-3 b7 d26 p1 r182.00 Σ192.00"};

    // Stop days come off the interval's days before multiplying: (10 − 3) × 10 = 70. When they
    // exceed the interval, as with 4 − 6, the rent is 0. Method 2 disregards them and charges 5 ×
    // 10 = 50.
    QTest::newRow("stop days within the interval, method 0")
        << 0 << "01-31" << QStringList{"01-01 A 10", "01-11 A -4 stop=3"}
        << QStringList{"move A 01-01 01-01..01-01 q10 b10 d0 p0 r0.00 Σ0.00",
                       "move A 01-11 01-01..01-11 q-4 b6 d10 s3 p1 r70.00 Σ70.00",
                       "close A 01-31 01-11..01-31 b6 d20 p1 r120.00 Σ190.00"};
    QTest::newRow("stop days longer than the interval, method 0")
        << 0 << "01-31" << QStringList{"01-01 A 10", "01-05 A -4 stop=6"}
        << QStringList{"move A 01-01 01-01..01-01 q10 b10 d0 p0 r0.00 Σ0.00",
                       "move A 01-05 01-01..01-05 q-4 b6 d4 s6 p1 r0.00 Σ0.00",
                       "close A 01-31 01-05..01-31 b6 d26 p1 r156.00 Σ156.00"};
    QTest::newRow("stop days ignored, method 2")
        << 2 << "01-31" << QStringList{"01-01 A 10", "01-05 A -4 stop=6"}
        << QStringList{"move A 01-01 01-01..01-05 q10 b10 d5 p1 r50.00 Σ50.00",
                       "move A 01-05 01-06..01-31 q-4 b6 d26 p1 r156.00 Σ206.00"};

    // Rows are grouped by material, so B's 01-06 issue is listed after A's 01-11 return. B's
    // running total starts from its own rent (100 or 104) rather than adding to A's.
    const QStringList twoMaterials{"01-01 A 10 items=2", "01-11 A -5 items=-1",
                                   "01-06 B 4 items=3"};
    QTest::newRow("two materials restart their balances, method 0")
        << 0 << "01-31" << twoMaterials
        << QStringList{"move A 01-01 01-01..01-01 q10 b10 n2 d0 p0 r0.00 Σ0.00",
                       "move A 01-11 01-01..01-11 q-5 b5 n1 d10 p1 r100.00 Σ100.00",
                       "close A 01-31 01-11..01-31 b5 n1 d20 p1 r100.00 Σ200.00",
                       "move B 01-06 01-06..01-06 q4 b4 n3 d0 p0 r0.00 Σ0.00",
                       "close B 01-31 01-06..01-31 b4 n3 d25 p1 r100.00 Σ100.00"};
    QTest::newRow("two materials restart their balances, method 2")
        << 2 << "01-31" << twoMaterials
        << QStringList{"move A 01-01 01-01..01-11 q10 b10 n2 d11 p1 r110.00 Σ110.00",
                       "move A 01-11 01-12..01-31 q-5 b5 n1 d20 p1 r100.00 Σ210.00",
                       "move B 01-06 01-06..01-31 q4 b4 n3 d26 p1 r104.00 Σ104.00"};

    // 1 × 1.005 is 1.00499999999999989… in binary and 5 × 0.045 is 0.22499999999999998…:
    // taken at 15 significant digits they are 1.005 and 0.225, which round up to 1.01 and 0.23.
    QTest::newRow("rounds the product's 15 significant digits")
        << 2 << "01-31" << QStringList{"01-31 A 1 price=1.005"}
        << QStringList{"move A 01-31 01-31..01-31 q1 b1 d1 p1.005 r1.01 Σ1.01"};
    QTest::newRow("5 pieces, 1 day at 0.045, method 2")
        << 2 << "01-31" << QStringList{"01-31 A 5 price=0.045"}
        << QStringList{"move A 01-31 01-31..01-31 q5 b5 d1 p0.045 r0.23 Σ0.23"};
    // Under method 1 the movement row charges nothing, and the closing row carries the one day's 5
    // × 0.045, which rounds to 0.23.
    QTest::newRow("5 pieces, 1 day at 0.045, method 1")
        << 1 << "01-31" << QStringList{"01-31 A 5 price=0.045"}
        << QStringList{"move A 01-31 01-31..01-31 q5 b5 d0 p0 r0.00 Σ0.00",
                       "close A 01-31 01-31..01-31 b5 d1 p0.045 r0.23 Σ0.23"};
}

void TestMethods::edgeCases() {
    QFETCH(int, method);
    QFETCH(QString, cutOff);
    QFETCH(QStringList, input);
    QFETCH(QStringList, expected);

    QCOMPARE(describe(computeStatement(movements(input), options(method, cutOff))), expected);
}

void TestMethods::closingCustomer_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<std::optional<QString>>("closingCustomer");
    QTest::addColumn<QStringList>("customers");

    // Left empty, closingCustomer makes both closing rows take the first movement's customer, so
    // B's closing row does not show the customer of B's own movement.
    const std::optional<QString> firstMovement;
    QTest::newRow("statement, method 0: first movement's customer")
        << 0 << firstMovement << QStringList{"乙", "丙", "乙", "乙"};
    // When closingCustomer is set, every closing row carries the given customer, while movement
    // rows keep their own.
    QTest::newRow("summary, method 1: the contract's customer")
        << 1 << std::optional<QString>("甲") << QStringList{"乙", "丙", "甲", "甲"};
    // Method 2 makes no closing rows, so only the two movement customers are expected.
    QTest::newRow("summary, method 2: movements keep theirs")
        << 2 << std::optional<QString>("甲") << QStringList{"乙", "丙"};
}

void TestMethods::closingCustomer() {
    QFETCH(int, method);
    QFETCH(std::optional<QString>, closingCustomer);
    QFETCH(QStringList, customers);

    Options o = options(method, "01-31");
    o.closingCustomer = closingCustomer;
    const QList<StatementRow> rows =
        computeStatement(movements({"01-01 A 5 khm=乙", "01-02 B 5 khm=丙"}), o);
    // Movement rows are collected before closing rows, so the expected list does not depend on how
    // the two kinds interleave within each material.
    QStringList actual;
    for (const StatementRow &row : rows)
        if (row.kind == RowKind::Movement)
            actual << row.customer;
    for (const StatementRow &row : rows)
        if (row.kind == RowKind::Closing)
            actual << row.customer;
    QCOMPARE(actual, customers);
}

void TestMethods::rounding_data() {
    QTest::addColumn<double>("rent");
    QTest::addColumn<double>("expected");

    // Rents are rounded on their 15-significant-digit value, half away from zero: 1.005, 0.575
    // and 0.285 lie just below the half in binary and still round up.
    QTest::newRow("1.005") << 1.005 << 1.01;
    QTest::newRow("0.575") << 0.575 << 0.58;
    QTest::newRow("0.285") << 0.285 << 0.29;
    QTest::newRow("5 x 0.045") << 5 * 0.045 << 0.23;
    QTest::newRow("far from half a cent") << 1234.5651 << 1234.57;
    QTest::newRow("below half a cent") << 12.3449 << 12.34;
    // 0.125 is exact in binary, so this row tests a true tie, which goes up to 0.13.
    QTest::newRow("exact half rounds up") << 0.125 << 0.13;
    QTest::newRow("less than half a cent") << 0.004 << 0.0;
    // Negative rents, fractional or whole, come back as 0 rather than as rounded negative amounts.
    QTest::newRow("negative becomes 0") << -1.005 << 0.0;
    QTest::newRow("negative whole becomes 0") << -3.0 << 0.0;
}

void TestMethods::rounding() {
    QFETCH(double, rent);
    QFETCH(double, expected);

    QCOMPARE(finishRent(rent), expected);
}

QTEST_GUILESS_MAIN(TestMethods)
#include "tst_methods.moc"
