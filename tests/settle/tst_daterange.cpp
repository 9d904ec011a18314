// Date-range statements: opening rows, the rows of the period and their rent, per method.

#include "settle/core/computation.h"
#include "settle/core/daterange.h"
#include "settle/statementtext.h"

#include <QTest>

using namespace settle;
using namespace statementtext;

// Checks rangeStatement one QTest data row at a time: each _data slot builds named rows of
// columns, and the slot of the same name fetches those columns and compares.
class TestDateRange : public QObject {
    Q_OBJECT

  private slots:
    void rows_data();
    void rows();
    void matchesFullPeriod_data();
    void matchesFullPeriod();
};

namespace {

// The method code is dereferenced from methodFromCode without a check, so only codes it accepts
// may be passed; these tests use 0, 1 and 2.
Options options(int method, const QDate &cutOff) {
    Options o;
    o.method = *methodFromCode(method);
    o.cutOff = cutOff;
    return o;
}

// The full statement is computed first with the cut-off fixed at 01-31, and those rows, with the
// same options, go to rangeStatement, which yields the open rows and then the rows from start on.
QList<StatementRow> range(const QStringList &input, int method, const QString &start) {
    const Options o = options(method, day("01-31"));
    return rangeStatement(computeStatement(movements(input), o), o, day(start));
}

} // namespace

void TestDateRange::rows_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("expected");

    // One material: 100 issued on 01-01 (4 items) and 40 returned on 01-11, with a start of 01-08.
    // The open row carries the 100 held at the start. Each later row charges days times balance at
    // price 1, so under method 0 4 days at 100 make 400 and 20 days at 60 make 1200, a total of
    // 1600.
    const QStringList example{"01-01 A 100 items=4", "01-11 A -40 items=-1"};
    QTest::newRow("balance carried in, method 0")
        << 0 << "01-08" << example
        << QStringList{"open A b100 n4",
                       "move A 01-08 01-08..01-11 q0 b100 n4 d4 p1 r400.00 Σ400.00",
                       "move A 01-11 01-11..01-31 q-40 b60 n3 d20 p1 r1200.00 Σ1600.00"};
    // Method 1 counts one day less in the first interval and one more in the last: 3 × 100 = 300
    // and 21 × 60 = 1260, total 1560.
    QTest::newRow("balance carried in, method 1")
        << 1 << "01-08" << example
        << QStringList{"open A b100 n4",
                       "move A 01-08 01-08..01-11 q0 b100 n4 d3 p1 r300.00 Σ300.00",
                       "move A 01-11 01-11..01-31 q-40 b60 n3 d21 p1 r1260.00 Σ1560.00"};
    // Method 2 starts the interval after the return on 01-12, so 4 days at 100 and 20 at 60 give
    // the same 1600 as method 0.
    QTest::newRow("balance carried in, method 2")
        << 2 << "01-08" << example
        << QStringList{"open A b100 n4",
                       "move A 01-08 01-08..01-11 q0 b100 n4 d4 p1 r400.00 Σ400.00",
                       "move A 01-11 01-12..01-31 q-40 b60 n3 d20 p1 r1200.00 Σ1600.00"};

    // Under method 0 a return's day is charged at the balance before it, the start date too.
    QTest::newRow("return on the start date, method 0")
        << 0 << "01-11" << example
        << QStringList{"open A b100 n4",
                       "move A 01-11 01-11..01-31 q-40 b60 n3 d21 p1 r1300.00 Σ1300.00"};
    // With the return on the start date, methods 1 and 2 charge all 21 days at the balance after
    // it: 21 × 60 = 1260, which is 40 less than method 0's 1300 (one day at 100 plus 20 at 60).
    QTest::newRow("return on the start date, method 1")
        << 1 << "01-11" << example
        << QStringList{"open A b100 n4",
                       "move A 01-11 01-11..01-31 q-40 b60 n3 d21 p1 r1260.00 Σ1260.00"};
    QTest::newRow("return on the start date, method 2")
        << 2 << "01-11" << example
        << QStringList{"open A b100 n4",
                       "move A 01-11 01-11..01-31 q-40 b60 n3 d21 p1 r1260.00 Σ1260.00"};

    // Two movements share the start date 01-08. The 01-01 issue before it survives only as the
    // open row with balance 100.
    const QStringList onStart{"01-01 A 100", "01-08 A 20", "01-08 A -50", "01-20 A -30"};
    QTest::newRow("movements on the start date drop earlier rows, method 0")
        << 0 << "01-08" << onStart
        << QStringList{"open A b100", "move A 01-08 01-08..01-08 q20 b120 d1 p1 r100.00 Σ100.00",
                       "move A 01-08 01-08..01-20 q-50 b70 d12 p1 r840.00 Σ940.00",
                       "move A 01-20 01-20..01-31 q-30 b40 d11 p1 r440.00 Σ1380.00"};
    // Method 1 gives the first of the start day's rows 0 days and no rent, then 12 × 70 = 840 and
    // 12 × 40 = 480, for 1320 in all.
    QTest::newRow("movements on the start date drop earlier rows, method 1")
        << 1 << "01-08" << onStart
        << QStringList{"open A b100", "move A 01-08 01-08..01-08 q20 b120 d0 p1 r0.00 Σ0.00",
                       "move A 01-08 01-08..01-20 q-50 b70 d12 p1 r840.00 Σ840.00",
                       "move A 01-20 01-20..01-31 q-30 b40 d12 p1 r480.00 Σ1320.00"};
    // Method 2 charges the start day at 120, then 01-09..01-20 as 12 days at 70 (840), then
    // 01-21..01-31 as 11 days at 40 (440), for 1400 in all.
    QTest::newRow("movements on the start date drop earlier rows, method 2")
        << 2 << "01-08" << onStart
        << QStringList{"open A b100", "move A 01-08 01-08..01-08 q20 b120 d1 p1 r120.00 Σ120.00",
                       "move A 01-08 01-09..01-20 q-50 b70 d12 p1 r840.00 Σ960.00",
                       "move A 01-20 01-21..01-31 q-30 b40 d11 p1 r440.00 Σ1400.00"};

    // B's 02-10 return lies after the 01-31 cut-off and yields no row. A's rows come first, and
    // B's running total restarts from its own first rent, 130 under method 0, instead of adding to
    // A's 1600.
    const QStringList twoMaterials{"01-01 A 100", "01-11 A -40", "01-03 B 10", "01-20 B 5",
                                   "02-10 B -15"};
    QTest::newRow("later rows dropped, rent restarts per material, method 0")
        << 0 << "01-08" << twoMaterials
        << QStringList{"open A b100",
                       "move A 01-08 01-08..01-11 q0 b100 d4 p1 r400.00 Σ400.00",
                       "move A 01-11 01-11..01-31 q-40 b60 d20 p1 r1200.00 Σ1600.00",
                       "open B b10",
                       "move B 01-08 01-08..01-20 q0 b10 d13 p1 r130.00 Σ130.00",
                       "move B 01-20 01-20..01-31 q5 b15 d11 p1 r165.00 Σ295.00"};
    QTest::newRow("later rows dropped, rent restarts per material, method 1")
        << 1 << "01-08" << twoMaterials
        << QStringList{"open A b100",
                       "move A 01-08 01-08..01-11 q0 b100 d3 p1 r300.00 Σ300.00",
                       "move A 01-11 01-11..01-31 q-40 b60 d21 p1 r1260.00 Σ1560.00",
                       "open B b10",
                       "move B 01-08 01-08..01-20 q0 b10 d12 p1 r120.00 Σ120.00",
                       "move B 01-20 01-20..01-31 q5 b15 d12 p1 r180.00 Σ300.00"};
    // B's last row is the table's last row and counts its first day like the others.
    QTest::newRow("later rows dropped, rent restarts per material, method 2")
        << 2 << "01-08" << twoMaterials
        << QStringList{"open A b100",
                       "move A 01-08 01-08..01-11 q0 b100 d4 p1 r400.00 Σ400.00",
                       "move A 01-11 01-12..01-31 q-40 b60 d20 p1 r1200.00 Σ1600.00",
                       "open B b10",
                       "move B 01-08 01-08..01-19 q0 b10 d12 p1 r120.00 Σ120.00",
                       "move B 01-20 01-20..01-31 q5 b15 d12 p1 r180.00 Σ300.00"};

    // Nothing was held before the first movement, so the period charges from it.
    QTest::newRow("first movement after the start date, method 0")
        << 0 << "01-08" << QStringList{"01-15 A 10"}
        << QStringList{"open A b0", "move A 01-15 01-15..01-31 q10 b10 d16 p1 r160.00 Σ160.00"};
    // The period runs 01-15..01-31. Methods 1 and 2 count it as 17 days (170) and method 0 as 16
    // (160).
    QTest::newRow("first movement after the start date, method 1")
        << 1 << "01-08" << QStringList{"01-15 A 10"}
        << QStringList{"open A b0", "move A 01-15 01-15..01-31 q10 b10 d17 p1 r170.00 Σ170.00"};
    QTest::newRow("first movement after the start date, method 2")
        << 2 << "01-08" << QStringList{"01-15 A 10"}
        << QStringList{"open A b0", "move A 01-15 01-15..01-31 q10 b10 d17 p1 r170.00 Σ170.00"};

    // The stop days entered with a return belong to the interval that ends at it.
    QTest::newRow("stop days of the next movement, method 0")
        << 0 << "01-05" << QStringList{"01-01 A 100", "01-11 A -40 stop=3"}
        << QStringList{"open A b100", "move A 01-05 01-05..01-11 q0 b100 d7 s3 p1 r400.00 Σ400.00",
                       "move A 01-11 01-11..01-31 q-40 b60 d20 p1 r1200.00 Σ1600.00"};
}

// The comparison is on describe's text for each row, so a change in row count, order or any
// printed field fails the data row.
void TestDateRange::rows() {
    QFETCH(int, method);
    QFETCH(QString, start);
    QFETCH(QStringList, input);
    QFETCH(QStringList, expected);

    QCOMPARE(describe(range(input, method, start)), expected);
}

// A period's rent is what the full statement up to the cut-off date charges beyond the full
// statement of the day before the start date.
void TestDateRange::matchesFullPeriod_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QDate>("start");

    for (int method : {0, 1, 2}) {
        // For each method code, the start runs from 2023-12-29, before any movement, up to 01-30,
        // the day before the cut-off.
        for (QDate start = day("2023-12-29"); start < day("01-31"); start = start.addDays(1)) {
            // Method 2 charges a return on the start date at the balance after it.
            if (method == 2 && (start == day("01-15") || start == day("01-20")))
                continue;
            QTest::addRow("method %d from %s", method, qPrintable(dayText(start)))
                << method << start;
        }
    }
}

void TestDateRange::matchesFullPeriod() {
    QFETCH(int, method);
    QFETCH(QDate, start);

    // The movements cover two materials priced 1.5 and 2: an issue and a return of A on 01-11, and
    // returns on 01-15 and 01-20. Many start dates therefore fall on or beside a movement.
    const QList<Movement> all =
        movements({"01-01 A 100 price=1.5", "01-05 A 20 items=3 price=1.5", "01-11 A 5 price=1.5",
                   "01-11 A -40 price=1.5", "01-20 A -30 price=1.5", "01-03 B 10 price=2",
                   "01-15 B -10 price=2", "01-25 B 7 price=2"});
    // Only movements strictly before the start enter the earlier statement, so a movement on the
    // start date counts toward the period's rent.
    QList<Movement> before;
    for (const Movement &m : all)
        if (m.date < start)
            before << m;

    const Options whole = options(method, day("01-31"));
    const double expected = total(computeStatement(all, whole)) -
                            total(computeStatement(before, options(method, start.addDays(-1))));
    // QCOMPARE on doubles compares fuzzily, so the small binary error from summing 1.5- and
    // 2-priced rents does not fail the row.
    QCOMPARE(total(rangeStatement(computeStatement(all, whole), whole, start)), expected);
}

QTEST_GUILESS_MAIN(TestDateRange)
#include "tst_daterange.moc"
