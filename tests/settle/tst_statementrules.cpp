// The statement screens' rules without any window: period dates, the catalogue price check, the
// contract's extras, the print settings, the decimals per material and the printed figures.

#include "common/core/money.h"
#include "fixtures/monthendfixture.h"
#include "fixtures/storebackend.h"
#include "fixtures/tempstore.h"
#include "master/core/materials.h"
#include "print/core/displayformat.h"
#include "print/core/templateloader.h"
#include "settle/core/catalogueprices.h"
#include "settle/core/contractextras.h"
#include "settle/core/materialdecimals.h"
#include "settle/core/period.h"
#include "settle/core/printsettings.h"
#include "settle/core/statementfigures.h"

#include <QTest>

using namespace settle;

namespace {

// Uses the fixture's customer and contract, open through 2024. The period and extras rules below
// take it in place of a stored contract.
const master::Contract kContract{monthend::kCustomer, monthend::kContract, master::kOpen,
                                 QDate(2024, 1, 1), QDate(2024, 12, 31)};

// Converts the literal from UTF-8 so that Chinese names inside the SQL reach the query intact.
QVariant stored(store::Database &db, const char *sql) {
    return db.scalar(QString::fromUtf8(sql));
}

} // namespace

class StatementRulesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    // Every row starts at the contract's first day, even the date range whose earlier start was
    // 2024-03-05. Only the cut-off depends on the period: today, the contract's end, or the
    // cut-off shown before.
    void proposedDates_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("cutOff");
        // Shown before: 2024-03-05 to 2024-03-20; today 2024-06-15; the contract runs through 2024.
        QTest::newRow("today") << 0 << QDate(2024, 1, 1) << QDate(2024, 6, 15);
        QTest::newRow("contract dates") << 1 << QDate(2024, 1, 1) << QDate(2024, 12, 31);
        QTest::newRow("date range keeps its cut-off")
            << 2 << QDate(2024, 1, 1) << QDate(2024, 3, 20);
    }
    // The date range is the only period that lets the user pick the dates; the other two propose
    // them.
    void proposedDates() {
        QFETCH(int, period);
        QFETCH(QDate, start);
        QFETCH(QDate, cutOff);
        const PeriodDates dates = settle::proposedDates(
            Period(period), kContract, QDate(2024, 6, 15), {QDate(2024, 3, 5), QDate(2024, 3, 20)});
        QCOMPARE(dates.start, start);
        QCOMPARE(dates.cutOff, cutOff);
        QCOMPARE(picksDates(Period(period)), period == 2);
    }

    // The price text is spliced into the SQL, so "NULL" stores no price at all. A zero price is
    // refused just like a missing one.
    void missingPrice_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("refused");
        QTest::newRow("priced") << "0.5" << false;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("none") << "NULL" << true;
    }
    // The fixture's own materials are priced. The refusal therefore rests only on the added 模板
    // row.
    void missingPrice() {
        QFETCH(QString, price);
        QFETCH(bool, refused);
        TempStore temp;
        monthend::fill(temp.db());
        temp.db().exec(
            QStringLiteral("INSERT INTO sp1 (namea, dj) VALUES ('模板', %1)").arg(price));
        QCOMPARE(missingPriceRefusal(temp.db()),
                 refused ? std::optional(kPriceMissing) : std::optional<QString>());
    }

    // Storing a price changes only the named material: 钢管 keeps the fixture's 0.04. The catalogue
    // lists 钢管 before 扣件.
    void cataloguePriceAndMaterials() {
        TempStore temp;
        monthend::fill(temp.db());
        storeCataloguePrice(temp.db(), QStringLiteral("扣件"), 0.02);
        QCOMPARE(stored(temp.db(), "SELECT dj FROM sp1 WHERE namea = '扣件'").toDouble(), 0.02);
        QCOMPARE(stored(temp.db(), "SELECT dj FROM sp1 WHERE namea = '钢管'").toDouble(), 0.04);
        QCOMPARE(master::catalogueNames(temp.db()), (QStringList{"钢管", "扣件"}));
    }

    // A blank charge name is stored as 其它. Names and the remark are trimmed, and a negative amount
    // is kept as given. Reading for print is not read-only: it writes " 其它 " with its spaces and a
    // 0 amount back into the contract row.
    void extrasAsTheWindowStoresThem() {
        TempStore temp;
        monthend::fill(temp.db());
        store::Database &db = temp.db();
        QCOMPARE(readExtras(db, kContract).chargeName, QStringLiteral("运费"));
        storeChargeName(db, kContract, QStringLiteral("   "));
        storeChargeAmount(db, kContract, -12.5);
        storeRemark(db, kContract, QStringLiteral("  先付一半 "));
        QCOMPARE(stored(db, "SELECT a1 FROM sp2").toString(), QStringLiteral("其它"));
        QCOMPARE(stored(db, "SELECT a2 FROM sp2").toDouble(), -12.5);
        QCOMPARE(stored(db, "SELECT bz FROM sp2").toString(), QStringLiteral("先付一半"));
        storeChargeName(db, kContract, QStringLiteral(" 吊装费 "));
        QCOMPARE(stored(db, "SELECT a1 FROM sp2").toString(), QStringLiteral("吊装费"));

        // A charge never named shows as 其它, and printing names it " 其它 " in the contract.
        db.exec(QStringLiteral("UPDATE sp2 SET a1 = '', a2 = NULL, bz = NULL"));
        const ContractExtras shown = readExtras(db, kContract);
        QCOMPARE(shown.chargeName, QStringLiteral("其它"));
        QCOMPARE(shown.chargeAmount, 0.0);
        QCOMPARE(shown.remark, QString());
        const ContractExtras printed = printedExtras(db, kContract);
        QCOMPARE(printed.chargeName, QStringLiteral(" 其它 "));
        QCOMPARE(stored(db, "SELECT a1 FROM sp2").toString(), QStringLiteral(" 其它 "));
        QCOMPARE(stored(db, "SELECT a2 FROM sp2"), QVariant(0.0));
    }

    // Turning the summary off stores b5 = 0 and b3 = 43; turning it on stores 1 and 21. Row
    // heights are clamped to 10…999, so 1500 reads as 999 and 3 as 10. A stored format outside
    // 0…2, such as 7, reads as format 0.
    void printSettings() {
        TempStore temp;
        store::Database &db = temp.db();
        // A new store prints format 0 with the summary, a short footer and rows 20 high.
        PrintSettings settings = readPrintSettings(db);
        QCOMPARE(int(settings.format), 0);
        QVERIFY(settings.chargesSummary);
        QCOMPARE(settings.footerHeight, 21);
        QCOMPARE(settings.rowHeight, 20);

        storeChargesSummary(db, false);
        storeRowHeight(db, 1500);
        db.exec(QStringLiteral("UPDATE srf SET b6 = 2"));
        settings = readPrintSettings(db);
        QCOMPARE(int(settings.format), 2);
        QVERIFY(!settings.chargesSummary);
        QCOMPARE(stored(db, "SELECT b5 FROM srf").toInt(), 0);
        QCOMPARE(stored(db, "SELECT b3 FROM srf").toInt(), 43);
        QCOMPARE(settings.rowHeight, 999);

        storeChargesSummary(db, true);
        storeRowHeight(db, 3);
        db.exec(QStringLiteral("UPDATE srf SET b6 = 7"));
        settings = readPrintSettings(db);
        QCOMPARE(int(settings.format), 0);
        QCOMPARE(stored(db, "SELECT b5 FROM srf").toInt(), 1);
        QCOMPARE(stored(db, "SELECT b3 FROM srf").toInt(), 21);
        QCOMPARE(settings.rowHeight, 10);
    }

    // Names match without regard to case. "AB" finds 'Ab' with 3, the first such row, rather than
    // 'aB'. A material stored with 6 or with NULL decimals gets none, as does a name not in the
    // catalogue.
    void materialDecimals() {
        TempStore temp;
        monthend::fill(temp.db());
        temp.db().exec("INSERT INTO sp1 (namea, dj, numsb) VALUES ('Ab', 1, 3), ('aB', 1, 1),"
                       " ('模板', 1, 6), ('方木', 1, NULL)");
        const MaterialDecimals decimals(temp.db());
        QCOMPARE(decimals.of(QStringLiteral("钢管")), std::optional(2));
        QCOMPARE(decimals.of(QStringLiteral("扣件")), std::optional(0));
        QCOMPARE(decimals.of(QStringLiteral("AB")), std::optional(3)); // the first of that name
        QCOMPARE(decimals.of(QStringLiteral("模板")), std::optional<int>());
        QCOMPARE(decimals.of(QStringLiteral("方木")), std::optional<int>());
        QCOMPARE(decimals.of(QStringLiteral("上期结存")), std::optional<int>());
    }

    // The caption trims both names. sumText prints the shortest form: 1500 without decimals and
    // 0.1 + 0.2 as 0.3, not its binary leftover.
    void texts() {
        QCOMPARE(statementCaption({QStringLiteral(" 华兴建筑 "), QStringLiteral("HT100 ")}),
                 QStringLiteral("现在显示的是\"华兴建筑\"合同号是\"HT100\"的数据"));
        QCOMPARE(periodText(QDate(2024, 1, 1), QDate(2024, 3, 20)),
                 QStringLiteral("日期从2024-01-01到2024-03-20止"));
        QCOMPARE(sumText(1500), QStringLiteral("1500"));
        QCOMPARE(sumText(10.5), QStringLiteral("10.5"));
        QCOMPARE(sumText(0.1 + 0.2), QStringLiteral("0.3"));
    }

    // The amounts printed besides the rows, as every printed format shows them.
    void printedMoney_data() {
        // Any value that rounds to zero prints as an empty cell, not "0.00". 2.125 is exact in
        // binary, so its 2.13 shows the rounding rule itself rather than a representation error.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero prints nothing") << 0.0 << "";
        QTest::newRow("a leftover of adding decimals") << (0.1 + 0.2 - 0.3) << "";
        QTest::newRow("two decimals") << 128.9 << "128.90";
        QTest::newRow("negative") << -121.0 << "-121.00";
        QTest::newRow("rounded half away from zero") << 2.125 << "2.13";
    }
    void printedMoney() {
        QFETCH(double, value);
        QFETCH(QString, text);
        // All six summary cells named here must format alike in each of the three templates, so a
        // change to one template's format breaks this.
        for (const char *format : {"items", "running", "periods"}) {
            auto design = print::loadTemplate(
                QStringLiteral(":/settle/templates/statement_%1.json").arg(format));
            QVERIFY(design);
            for (const char *name : {"Memo55", "Memo54", "Memo57", "Memo56", "Memo59", "Memo58"})
                QCOMPARE(print::formatValue(value, design->item(name)->format), text);
        }
    }

    // The charges sum to −100 − 50 + 20 + 10.5 = −119.5. So 218.4 − 119.5 + 30 = 128.9, −10 gives
    // 88.9, and −98.9 leaves exactly 0.
    void amountDue_data() {
        QTest::addColumn<double>("rent");
        QTest::addColumn<double>("extra");
        QTest::addColumn<double>("due");
        // rent − deposits 100 − rent paid 50 + repairs 20 + compensation 10.5 + extra
        QTest::newRow("218.40 − 100 − 50 + 20 + 10.5 + 30") << 218.4 << 30.0 << 128.9;
        QTest::newRow("a discount as extra charge") << 218.4 << -10.0 << 88.9;
        QTest::newRow("settled exactly: 218.40 − 150 + 30.5 − 98.9") << 218.4 << -98.9 << 0.0;
    }
    void amountDue() {
        QFETCH(double, rent);
        QFETCH(double, extra);
        QFETCH(double, due);
        const Charges charges{100, 50, 20, 10.5};
        // Both sides are rounded to money first, so the binary drift of the subtractions cannot
        // fail the comparison.
        QCOMPARE(common::roundMoney(settle::amountDue(rent, charges, extra)),
                 common::roundMoney(due));
    }

    // The amount due counts the rent of the rows shown, a date range's for every method
    // (hand-worked in monthendfixture.h; the range is 2024-01-10 to 2024-01-31):
    //   method 0: 钢管 2 days × 100.5 × 0.04 = 8.04 + 20 × 60.25 × 0.04 = 48.20; 扣件 22 × 5 = 110
    //   method 1: 钢管 1 day × 100.5 × 0.04 = 4.02 + 21 × 60.25 × 0.04 = 50.61; 扣件 110
    //   method 2: 钢管 01-10…01-11 2 × 4.02 = 8.04 + 01-12…01-31 20 × 2.41 = 48.20; 扣件 110
    void rangeTotals_data() {
        // The contract's charges always come to −89.50 (−100 − 50 + 20 + 10.5 + 30). Thus 166.24 −
        // 89.50 = 76.74 and 164.63 − 89.50 = 75.13.
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("due");
        QTest::newRow("method 0") << 0 << "166.24"
                                  << "76.74";
        QTest::newRow("method 1") << 1 << "164.63"
                                  << "75.13";
        QTest::newRow("method 2") << 2 << "166.24"
                                  << "76.74";
    }
    void rangeTotals() {
        QFETCH(int, method);
        QFETCH(QString, total);
        QFETCH(QString, due);
        TempStore temp;
        monthend::fill(temp.db(), method);
        // The method is left empty, so the statement uses the one fill stored; true asks for the
        // date range from 2024-01-10. A refusal would make the std::get below throw.
        const auto opened = openStatement(
            temp.db(), {monthend::kContract, QDate(2024, 1, 10), QDate(2024, 1, 31), true, {}});
        const auto &statement = std::get<OpenedStatement>(opened);
        QCOMPARE(common::decimalText(totalRent(statement.result.rows), 2), total);
        // The figures are read from the store's contract row, not from the statement's rows. The
        // checks below therefore pin the fixture's stored charges and remark alongside the range's
        // period text.
        const PrintedFigures figures = printedFigures(temp.db(), statement);
        QVERIFY(figures.amountDue);
        QCOMPARE(common::decimalText(*figures.amountDue, 2), due);
        QCOMPARE(figures.period, QStringLiteral("日期从2024-01-10到2024-01-31止"));
        QCOMPARE(figures.deposits, 100.0);
        QCOMPARE(figures.rentPaid, 50.0);
        QCOMPARE(figures.repairs, 20.0);
        QCOMPARE(figures.compensation, 10.5);
        QCOMPARE(figures.chargeName, QStringLiteral("运费"));
        QCOMPARE(figures.chargeAmount, 30.0);
        QCOMPARE(figures.remark, QStringLiteral("月底结清"));
    }
};

QTEST_GUILESS_MAIN(StatementRulesTest)
#include "tst_statementrules.moc"
