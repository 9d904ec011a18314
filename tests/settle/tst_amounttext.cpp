// One amount, one text: a stored amount reads the same in a grid, on the printed page and in the
// exported file, rounded half away from zero on its 15-significant-digit value, a zero shown as
// nothing. Here a repair fee travels into the fee summary, whose grid, printed table and CSV all
// show it with two decimals.

#include "common/core/money.h"
#include "common/gridmodel.h"
#include "common/sheets/csvfile.h"
#include "common/sheets/tablesheet.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "settle/core/calculationmethod.h"
#include "settle/core/catalogue.h"
#include "settle/core/contractlist.h"
#include "settle/core/grids.h"
#include "settle/core/summaryreport.h"
#include "store/resultset.h"

#include <QTest>
#include <algorithm>

using namespace settle;

namespace {

const QDate kCutOff(2024, 1, 31);

// The fee summary's result grid, as the window shows and the export writes it.
QList<common::GridColumn> feeGrid(store::Database &db) {
    return summaryGrid(summaryColumns(SummaryKind::Fees, catalogueNames(db)));
}

// The texts printed in the column that starts at `left`, top to bottom: title, line, total.
QStringList printedColumn(const print::PreparedReport &report, qreal left) {
    QList<print::PreparedText> cells;
    for (const print::PreparedText &text : report.pages.value(0).texts)
        if (qAbs(text.rect.left() - left) < 0.5)
            cells << text;
    std::sort(cells.begin(), cells.end(),
              [](const auto &a, const auto &b) { return a.rect.top() < b.rect.top(); });
    QStringList texts;
    for (const print::PreparedText &cell : cells)
        texts << cell.text;
    return texts;
}

} // namespace

class AmountTextTest : public QObject {
    Q_OBJECT

  private slots:
    void sameEverywhere_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("shown");

        QTest::newRow("1.115, below the half in binary") << 1.115 << "1.12";
        QTest::newRow("0.045 x 5") << 0.045 * 5 << "0.23";
        QTest::newRow("1.005") << 1.005 << "1.01";
        QTest::newRow("2.675") << 2.675 << "2.68";
        QTest::newRow("10.005") << 10.005 << "10.01";
        QTest::newRow("1234.565") << 1234.565 << "1234.57";
        QTest::newRow("123456.785") << 123456.785 << "123456.79";
        QTest::newRow("99999999.995") << 99999999.995 << "100000000.00";
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.30";
        QTest::newRow("below half a cent") << 12.3449 << "12.34";
        QTest::newRow("negative 1.115") << -1.115 << "-1.12";
        QTest::newRow("negative half a cent") << -0.005 << "-0.01";
        QTest::newRow("less than half a cent") << 0.004 << "";
        QTest::newRow("negative, less than half a cent") << -0.004 << "";
        QTest::newRow("0") << 0.0 << "";
    }

    void sameEverywhere() {
        QFETCH(double, amount);
        QFETCH(QString, shown);

        TempStore store;
        store::Database &db = store.db();
        db.exec("INSERT INTO sp1 (namea, dj, numsb) VALUES ('钢管', 1, 0)");
        db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2)"
                " VALUES ('甲公司', 'HT001', '否', '2024-01-01', '2024-12-31', '其它', 0)");
        db.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a4, a8)"
                " VALUES ('甲公司', 'HT001', '2024-01-05', '钢管', 0, 1, 0)");
        db.exec("INSERT INTO czb1 (khm, numa, namea, a1, a2, a3, a4)"
                " VALUES ('甲公司', 'HT001', '钢管', '弯曲', 1, ?, ?)",
                {amount, amount});
        runSummary(db, {SummaryKind::Fees,
                        listContracts(db, ContractScope::Open),
                        kCutOff,
                        Method::LookBack,
                        {}});

        // The grid.
        store::ResultSet lines(db, QStringLiteral("czbhz1"));
        const QList<common::GridColumn> columns = feeGrid(db);
        common::GridModel grid(&lines, columns, common::RowColours::Alternating);
        const auto repairs = std::find_if(columns.cbegin(), columns.cend(),
                                          [](const auto &c) { return c.field == u"a2"; });
        QCOMPARE(grid.rowCount(), 1);
        QCOMPARE(grid.index(0, int(repairs - columns.cbegin())).data().toString(), shown);

        // The printed table: the repair column's heading, the line and the total of one line.
        print::Report report = summaryReport(db, {SummaryKind::Fees, kCutOff, {}});
        QString error;
        const auto prepared = report.prepare(&error);
        QVERIFY2(prepared, qPrintable(error));
        QCOMPARE(printedColumn(*prepared, 276), (QStringList{"维修费", shown, shown}));

        // The exported CSV.
        const QStringList csv =
            QString::fromUtf8(exporting::csvBytes(exporting::tableSheet(db, "czbhz1", columns)))
                .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(csv.size(), 2);
        const qsizetype at = csv[0].split(u',').indexOf(QStringLiteral("维修费"));
        QVERIFY(at >= 0);
        QCOMPARE(csv[1].split(u',').value(at), shown);

        // The rule itself, as the computation rounds.
        QCOMPARE(common::roundMoney(amount), shown.isEmpty() ? 0.0 : shown.toDouble());
    }
};

RENTAL_TEST_MAIN(AmountTextTest)
#include "tst_amounttext.moc"
