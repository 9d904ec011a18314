// One statement worked out by hand, pinned column by column through the CSV the program prints:
// prices that are not whole (0.35, 12.5), an item-count quantity, stop days, a return and a
// later issue, under each method, for the whole period and for a date range.
//
// Contract HT100 of 乙公司, cut-off date 2024-03-31; catalogue prices 模板 12.5, 钢管 0.35 (the
// movements carry the stale price 1, which opening the statement replaces).
//   模板: 03-05 issue 8; 03-25 return 8.
//   钢管: 03-01 issue 100 (10 items); 03-11 return 40 (4 items) with 3 stop days; 03-21 issue 20.
// Materials come in name order: 模板 before 钢管.
//
// Contracts HT200 and HT201 of 丙公司 hold 5 pieces of 扣件 at 0.045 for one day: 5 × 0.045 =
// 0.225, which rounds half away from zero to 0.23, in the statement and in the fee summary alike.
// HT200 takes them on 03-29 and brings them back on 03-30: the look-back methods charge the
// return row 1 day. HT201 takes them and brings them back on 03-29: the look-ahead method charges
// the issue row that day alone.

#include "app/programrun.h"
#include "store/database.h"

#include <QTemporaryDir>
#include <QTest>
#include <tuple>

namespace {

using Lines = QList<QStringList>;

const QStringList kHeader = {"numa", "datea", "namea", "a1", "a2",  "a3",  "a4",     "a5",
                             "a6",   "a7",    "a8",    "a9", "a10", "khm", "Dbegin", "Dend"};

// numa, datea, namea, a1 moved, a2 held, a3 days, a4 price, a5 rent, a6 items moved, a7 items
// held, a8 stop days, a9 daily rent, a10 running rent, khm, Dbegin, Dend.
QStringList row(const char *line) {
    return QString::fromUtf8(line).split(u',');
}

// Look-back (method 0): a movement row charges the days since the material's previous movement
// at the balance held before it, less its stop days; the first row of a material charges none
// and shows neither days nor price; a closing row charges the rest up to the cut-off date.
//   模板 03-25: 20 days (03-06..03-25) × 8 × 12.5 = 2000.
//   钢管 03-11: (10 − 3) days × 100 × 0.35 = 245; 03-21: 10 × 60 × 0.35 = 210;
//   closing 03-21..03-31: 10 × 80 × 0.35 = 280. Total 2735.
const Lines kMethod0 = {
    row("模板,2024-03-05,模板,8,8,0,0,0,0,0,0,100,0,乙公司,2024-03-05,2024-03-05"),
    row("模板,2024-03-25,模板,-8,0,20,12.5,2000,0,0,0,0,2000,乙公司,2024-03-05,2024-03-25"),
    row("模板,2024-03-31,模板,,0,6,12.5,0,,0,,,2000,乙公司,2024-03-25,2024-03-31"),
    row("钢管,2024-03-01,钢管,100,100,0,0,0,10,10,0,35,0,乙公司,2024-03-01,2024-03-01"),
    row("钢管,2024-03-11,钢管,-40,60,10,0.35,245,-4,6,3,21,245,乙公司,2024-03-01,2024-03-11"),
    row("钢管,2024-03-21,钢管,20,80,10,0.35,210,0,6,0,28,455,乙公司,2024-03-11,2024-03-21"),
    row("钢管,2024-03-31,钢管,,80,10,0.35,280,,6,,,735,乙公司,2024-03-21,2024-03-31"),
};

// Method 1 counts the closing interval's first day too: 钢管 11 × 80 × 0.35 = 308.
const Lines kMethod1 = {
    kMethod0[0],
    kMethod0[1],
    row("模板,2024-03-31,模板,,0,7,12.5,0,,0,,,2000,乙公司,2024-03-25,2024-03-31"),
    kMethod0[3],
    kMethod0[4],
    kMethod0[5],
    row("钢管,2024-03-31,钢管,,80,11,0.35,308,,6,,,763,乙公司,2024-03-21,2024-03-31"),
};

// Look-ahead (method 2): a row charges from its own date to the next movement at the balance
// after it, both ends counted; a return's day belongs to the row before it, an issue's day to
// the issue; stop days are not used.
//   模板 03-05..03-25: 21 × 8 × 12.5 = 2100; 03-26..03-31 holds nothing.
//   钢管 03-01..03-11: 11 × 100 × 0.35 = 385; 03-12..03-20: 9 × 60 × 0.35 = 189;
//   03-21..03-31: 11 × 80 × 0.35 = 308. Total 2982.
const Lines kMethod2 = {
    row("模板,2024-03-05,模板,8,8,21,12.5,2100,0,0,0,100,2100,乙公司,2024-03-05,2024-03-25"),
    row("模板,2024-03-25,模板,-8,0,6,12.5,0,0,0,0,0,2100,乙公司,2024-03-26,2024-03-31"),
    row("钢管,2024-03-01,钢管,100,100,11,0.35,385,10,10,0,35,385,乙公司,2024-03-01,2024-03-11"),
    row("钢管,2024-03-11,钢管,-40,60,9,0.35,189,-4,6,0,21,574,乙公司,2024-03-12,2024-03-20"),
    row("钢管,2024-03-21,钢管,20,80,11,0.35,308,0,6,0,28,882,乙公司,2024-03-21,2024-03-31"),
};

// Date range 2024-03-08..03-31. Per material an opening row 上期结存 with the balance carried
// in, then the latest movement before the start (dated on the start, nothing moved) and the
// movements of the period.
// Method 0 counts the start date in the first row: 模板 03-08..03-25 = 18 × 8 × 12.5 = 1800;
// 钢管 03-08..03-11 = 4 days less the 3 stop days of the 03-11 return: 1 × 100 × 0.35 = 35,
// then 03-12..03-21: 10 × 60 × 0.35 = 210, 03-22..03-31: 10 × 80 × 0.35 = 280. Total 2325.
const Lines kRange0 = {
    row("模板,,上期结存,0,8,0,0,0,0,0,0,0,0,乙公司,,"),
    row("模板,2024-03-08,模板,0,8,18,12.5,1800,0,0,0,100,1800,乙公司,2024-03-08,2024-03-25"),
    row("模板,2024-03-25,模板,-8,0,6,12.5,0,0,0,0,0,1800,乙公司,2024-03-25,2024-03-31"),
    row("钢管,,上期结存,0,100,0,0,0,0,10,0,0,0,乙公司,,"),
    row("钢管,2024-03-08,钢管,0,100,4,0.35,35,0,10,3,35,35,乙公司,2024-03-08,2024-03-11"),
    row("钢管,2024-03-11,钢管,-40,60,10,0.35,210,-4,6,0,21,245,乙公司,2024-03-11,2024-03-21"),
    row("钢管,2024-03-21,钢管,20,80,10,0.35,280,0,6,0,28,525,乙公司,2024-03-21,2024-03-31"),
};

// Method 1 counts the cut-off date in the last row instead of the start date in the first:
// 模板 17 × 8 × 12.5 = 1700; 钢管 3 days less 3 stop days = 0, then 210, then 11 × 80 × 0.35 =
// 308. Total 2218.
const Lines kRange1 = {
    kRange0[0],
    row("模板,2024-03-08,模板,0,8,17,12.5,1700,0,0,0,100,1700,乙公司,2024-03-08,2024-03-25"),
    row("模板,2024-03-25,模板,-8,0,7,12.5,0,0,0,0,0,1700,乙公司,2024-03-25,2024-03-31"),
    kRange0[3],
    row("钢管,2024-03-08,钢管,0,100,3,0.35,0,0,10,3,35,0,乙公司,2024-03-08,2024-03-11"),
    row("钢管,2024-03-11,钢管,-40,60,10,0.35,210,-4,6,0,21,210,乙公司,2024-03-11,2024-03-21"),
    row("钢管,2024-03-21,钢管,20,80,11,0.35,308,0,6,0,28,518,乙公司,2024-03-21,2024-03-31"),
};

// Method 2 keeps the full statement's intervals, the first starting on the start date:
// 模板 03-08..03-25 = 18 × 8 × 12.5 = 1800; 钢管 03-08..03-11: 4 × 100 × 0.35 = 140,
// 03-12..03-20: 189, 03-21..03-31: 308. Total 2437.
const Lines kRange2 = {
    kRange0[0],
    row("模板,2024-03-08,模板,0,8,18,12.5,1800,0,0,,100,1800,乙公司,2024-03-08,2024-03-25"),
    row("模板,2024-03-25,模板,-8,0,6,12.5,0,0,0,,0,1800,乙公司,2024-03-26,2024-03-31"),
    kRange0[3],
    row("钢管,2024-03-08,钢管,0,100,4,0.35,140,0,10,,35,140,乙公司,2024-03-08,2024-03-11"),
    row("钢管,2024-03-11,钢管,-40,60,9,0.35,189,-4,6,,21,329,乙公司,2024-03-12,2024-03-20"),
    row("钢管,2024-03-21,钢管,20,80,11,0.35,308,0,6,,28,637,乙公司,2024-03-21,2024-03-31"),
};

void movement(store::Database &db, const char *date, const char *material, double quantity,
              double items, double stopDays) {
    db.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10)"
            " VALUES ('乙公司', 'HT100', ?, ?, ?, ?, 0, 1, 0, ?, 0, ?, 0, 0)",
            {QString::fromUtf8(date), QString::fromUtf8(material), quantity, quantity, items,
             stopDays});
}

// Numbers are compared as numbers (the printed form of 0.35 × 60 is the computer's), every
// other field as text.
bool sameField(const QString &actual, const QString &expected) {
    bool isNumber = false;
    const double wanted = expected.toDouble(&isNumber);
    if (!isNumber)
        return actual == expected;
    bool ok = false;
    const double got = actual.toDouble(&ok);
    return ok && qAbs(got - wanted) < 1e-9;
}

} // namespace

class StatementPinnedTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
        store::Database db(m_dir.path());
        store::Transaction transaction(db);
        db.exec("INSERT INTO sp1 (namea, dj, numsb) VALUES ('钢管', 0.35, 2), ('模板', 12.5, 0)");
        db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2)"
                " VALUES ('乙公司', 'HT100', '否', '2024-01-01', '2024-12-31', '其它', 0)");
        movement(db, "2024-03-01", "钢管", 100, 10, 0);
        movement(db, "2024-03-11", "钢管", -40, -4, 3);
        movement(db, "2024-03-21", "钢管", 20, 0, 0);
        movement(db, "2024-03-05", "模板", 8, 0, 0);
        movement(db, "2024-03-25", "模板", -8, 0, 0);
        db.exec("INSERT INTO sp1 (namea, dj, numsb) VALUES ('扣件', 0.045, 0)");
        for (const char *contract : {"HT200", "HT201"})
            db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2)"
                    " VALUES ('丙公司', ?, '否', '2024-01-01', '2024-12-31', '其它', 0)",
                    {QString::fromLatin1(contract)});
        for (const auto &[contract, date, quantity] :
             {std::tuple{"HT200", "2024-03-29", 5}, std::tuple{"HT200", "2024-03-30", -5},
              std::tuple{"HT201", "2024-03-29", 5}, std::tuple{"HT201", "2024-03-29", -5}})
            db.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8,"
                    " a9, a10) VALUES ('丙公司', ?, ?, '扣件', ?, ?, 0, 0.045, 0, 0, 0, 0, 0, 0)",
                    {QString::fromLatin1(contract), QString::fromLatin1(date), quantity, quantity});
        transaction.commit();
    }

    void statement_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<Lines>("expected");

        QTest::newRow("method 0") << QStringList{"--method", "0"} << kMethod0;
        QTest::newRow("method 1") << QStringList{"--method", "1"} << kMethod1;
        QTest::newRow("method 2") << QStringList{"--method", "2"} << kMethod2;
        const QStringList range{"--from", "2024-03-08"};
        QTest::newRow("method 0, range") << QStringList{"--method", "0"} + range << kRange0;
        QTest::newRow("method 1, range") << QStringList{"--method", "1"} + range << kRange1;
        QTest::newRow("method 2, range") << QStringList{"--method", "2"} + range << kRange2;
    }
    void statement() {
        QFETCH(QStringList, options);
        QFETCH(Lines, expected);

        const ProgramRun run = runProgram(
            QStringList{"--data-dir", m_dir.path(), "statement", "HT100", "--to", "2024-03-31"} +
            options);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), kHeader.join(u','));
        QCOMPARE(lines.size() - 1, expected.size());
        for (int r = 0; r < expected.size(); ++r) {
            const QStringList fields = lines[r + 1].split(u',');
            QCOMPARE(fields.size(), kHeader.size());
            for (int c = 0; c < kHeader.size(); ++c)
                QVERIFY2(sameField(fields[c], expected[r][c]),
                         qPrintable(QStringLiteral("row %1, column %2: %3, expected %4")
                                        .arg(r + 1)
                                        .arg(kHeader[c], fields[c], expected[r][c])));
        }
    }

    // One day of 5 pieces at 0.045, under each method.
    void halfACent_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("contract");

        QTest::newRow("method 0") << 0 << "HT200";
        QTest::newRow("method 1") << 1 << "HT200";
        QTest::newRow("method 2") << 2 << "HT201";
    }
    void halfACent() {
        QFETCH(int, method);
        QFETCH(QString, contract);
        const QString cutOff = QStringLiteral("2024-03-31");

        {
            store::Database db(m_dir.path());
            db.exec("UPDATE srf SET b1=?", {method});
        }
        const ProgramRun statement =
            runProgram({"--data-dir", m_dir.path(), "statement", contract, "--to", cutOff});
        QCOMPARE(statement.err, QString());
        QCOMPARE(statement.status, 0);
        QStringList rents;
        for (const QString &line : statement.out.split(u'\n', Qt::SkipEmptyParts).mid(1))
            rents << line.split(u',').value(kHeader.indexOf("a5"));
        QVERIFY2(rents.contains("0.23"), qPrintable(rents.join(u' ')));
        QCOMPARE(rents.count("0.23"), 1);
        QCOMPARE(rents.count("0"), rents.size() - 1);

        const ProgramRun fees =
            runProgram({"--data-dir", m_dir.path(), "summary", "fees", "--to", cutOff});
        QCOMPARE(fees.err, QString());
        QCOMPARE(fees.status, 0);
        const QStringList lines = fees.out.split(u'\n', Qt::SkipEmptyParts);
        const QStringList columns = lines.value(0).split(u',');
        QStringList rent;
        for (const QString &line : lines.mid(1))
            if (line.split(u',').value(columns.indexOf("numa")) == contract)
                rent << line.split(u',').value(columns.indexOf("a1"));
        QCOMPARE(rent, QStringList{"0.23"});
    }

  private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(StatementPinnedTest)
#include "tst_statementpinned.moc"
