/*
 * Prepares reports from JSON templates fed with in-memory RowsDataset tables and checks the
 * prepared pages as lines of text from pageLines. groupedReport covers groups, sums, number and
 * date formats, and a value callback that changes the design row by row. pagedReport covers page
 * breaks, with the row height taken from a settings dataset. init and cleanup pin the clock around
 * each test so dates print as 2004年05月06日. Other tests edit the design through case-insensitive
 * lookups before preparing, or expect prepare to fail with an error text.
 */
#include "print/pagelines.h"

#include "print/core/report.h"

#include "common/core/clock.h"

#include "fixtures/testapp.h"

#include <QTest>

using namespace print;

namespace {

using Lines = QList<QStringList>;

// Field names label the columns, and each inner list is one row in that order.
std::unique_ptr<Dataset> rows(const QStringList &fields, const QList<QVariantList> &values) {
    return std::make_unique<RowsDataset>(fields, values);
}

// Two materials, the second row a return: the callback hides its price, as a window may.
Report groupedReport() {
    Report report(QStringLiteral(":/fixtures/grouped.json"));
    report.setDataset(QStringLiteral("Query1"), rows({"namea", "a1", "a2", "a4", "datea"},
                                                     {{"钢管", 10.0, 10.0, 0.5, "2024-01-05"},
                                                      {"钢管", -4.0, 6.0, 0.5, "2024-02-01"},
                                                      {"扣件", 100.0, 100.0, 0.0, "2024-01-05"}}));
    // A dataset named with a dotted prefix is separate from Query1 and supplies the name printed
    // after 制表.
    report.setDataset(QStringLiteral("dwm.Query1"), rows({"a2"}, {{"张三"}}));
    // The callback runs for each row with the item name, the current row and the design. Edits to
    // the design take effect for that row, which is why visibility is set on every call.
    report.setValueCallback([](const QString &name, const Dataset &row, ReportTemplate &design) {
        const double issued = row.value(QStringLiteral("a1")).toDouble();
        design.item(QStringLiteral("price"))->visible = issued > 0;
        // Only a1_a gets a value, the issued quantity, and only when something was issued; an
        // empty QVariant leaves other items as the template evaluates them.
        return name == u"a1_a" && issued > 0 ? QVariant(issued) : QVariant();
    });
    return report;
}

// One customer a row, as many rows as asked; the row height comes from the settings row.
Report pagedReport(int customers, double rowHeight) {
    QList<QVariantList> values;
    for (int i = 1; i <= customers; ++i)
        values << QVariantList{QStringLiteral("客户%1").arg(i)};
    Report report(QStringLiteral(":/fixtures/paged.json"));
    report.setDataset(QStringLiteral("Query1"), rows({"khm"}, values));
    report.setDataset(QStringLiteral("Qsrf"), rows({"b8"}, {{rowHeight}}));
    return report;
}

// A failed preparation aborts the whole run through qFatal, naming the error, instead of failing
// just one test.
PreparedReport prepared(Report &report) {
    QString error;
    const auto pages = report.prepare(&error);
    if (!pages)
        qFatal("preparation failed: %s", qPrintable(error));
    return *pages;
}

} // namespace

class PreparationTest : public QObject {
    Q_OBJECT
  private slots:
    // Called before each test, so every expected date is 2004年05月06日.
    void init() { common::Clock::set(QDateTime(QDate(2004, 5, 6), QTime(9, 0))); }
    void cleanup() { common::Clock::set({}); }

    void groupsWithSumsFormatsAndTheCallback() {
        Report report = groupedReport();
        const PreparedReport pages = prepared(report);
        QCOMPARE(pages.pages.size(), 1);
        // The top-level sum 106.00 is 10 − 4 + 100 over all rows, across both groups.
        const Lines expected{
            {"物料清单"},
            {"材料:钢管"},
            {"钢管", "10.00", "0.5000", "10", "2024年01月05日"},
            {"钢管", "-4.00", "", "2024年02月01日"}, // price hidden, nothing issued
            {"小计", "6.00", "6.00"},                // the group's sum and its last balance
            {"材料:扣件"},
            {"扣件", "100.00", "", "100", "2024年01月05日"}, // zero price hidden
            {"小计", "100.00", "100.00"},
            {"合计", "106.00", "107.00"}, // report sums of a field and of a sum of fields
            {"制表:张三"},
            {" 第1页 共1页"},
        };
        // An item made invisible drops out of its line, as in the return row with four entries,
        // while a visible item with no text still appears as an empty string.
        QCOMPARE(pageLines(pages.pages[0]), expected);
    }

    void anItemOutsideEveryBandIsNotPrinted() {
        Report report = groupedReport();
        // The Loose item sits outside every band, so the design finds no item by that name and its
        // text never prints.
        QVERIFY(!report.design().item(QStringLiteral("Loose")));
        QVERIFY(!allTexts(prepared(report)).contains(QStringLiteral("合同号")));
    }

    void lookupIgnoresLetterCase_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("item") << "PRICE";
        // Names are given in a letter case other than the template's, and any one of item, band or
        // page lookups may match.
        QTest::newRow("band") << "masterdata1";
        QTest::newRow("page") << "page1";
    }

    void lookupIgnoresLetterCase() {
        QFETCH(QString, name);
        Report report = groupedReport();
        ReportTemplate &design = report.design();
        QVERIFY(design.item(name) || design.band(name) || design.page(name));
    }

    void aWindowsTextIsEvaluatedLikeAnyOther() {
        Report report = groupedReport();
        // A text set from outside is evaluated as an expression, and the field name in it matches
        // namea regardless of case; the first row gives 钢管.
        report.design().item(QStringLiteral("title"))->text =
            QStringLiteral("[Query1.\"NAMEA\"]清单");
        // Hiding the summary band removes the 制表 line it holds.
        report.design().band(QStringLiteral("summary1"))->visible = false;
        const Lines lines = pageLines(prepared(report).pages[0]);
        QCOMPARE(lines.first(), QStringList{"钢管清单"});
        QVERIFY(!lines.contains(QStringList{"制表:张三"}));
    }

    void pageNumbersAndDateOnEveryPage() {
        Report report = pagedReport(20, 100);
        const PreparedReport pages = prepared(report);
        QCOMPARE(pages.pages.size(), 3);
        for (int page = 0; page < 3; ++page) {
            const Lines lines = pageLines(pages.pages[page]);
            QCOMPARE(lines.first(), (QStringList{"租赁清单", "2004年05月06日"}));
            QCOMPARE(lines.last(), QStringList{QStringLiteral(" 第%1页 共3页").arg(page + 1)});
        }
        QCOMPARE(pageLines(pages.pages[1])[1], QStringList{"客户8"}); // 7 rows a page
    }

    // Handed one at a time as each is laid out, the pages are those prepare() keeps, page
    // numbers and title included; none is kept.
    void pagesHandedOnOneAtATime() {
        Report kept = pagedReport(20, 100);
        const PreparedReport whole = prepared(kept);
        Report report = pagedReport(20, 100);
        QList<PreparedPage> handed;
        // With a page callback, prepare hands each page over as it is laid out and returns a
        // report holding the title, with no pages and no tables.
        const auto rest = report.prepare([&](const PreparedPage &page) { handed << page; });
        QVERIFY(rest);
        QCOMPARE(handed, whole.pages);
        QCOMPARE(rest->title, QStringLiteral("租赁清单"));
        QVERIFY(rest->pages.isEmpty());
        QVERIFY(rest->tables.isEmpty());
    }

    void bandHeightFromAVariable_data() {
        QTest::addColumn<double>("rowHeight");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("rowsOnFirstPage");
        // A smaller row height fits more rows a page: 50 gives 14 rows, so 20 customers fill 2
        // pages, while 200 gives 3 rows and ceil(20 / 3) = 7 pages.
        QTest::newRow("design height") << 100.0 << 3 << 7;
        QTest::newRow("half height") << 50.0 << 2 << 14;
        QTest::newRow("taller") << 200.0 << 7 << 3;
    }

    void bandHeightFromAVariable() {
        QFETCH(double, rowHeight);
        QFETCH(int, pageCount);
        QFETCH(int, rowsOnFirstPage);
        Report report = pagedReport(20, rowHeight);
        const PreparedReport pages = prepared(report);
        QCOMPARE(pages.pages.size(), pageCount);
        // Two extra lines: the header line (title and date) and the page-number footer.
        QCOMPARE(pageLines(pages.pages[0]).size(), rowsOnFirstPage + 2); // with header and footer
        // Index 2 follows the header's two texts, the title and the date.
        const PreparedText &cell = pages.pages[0].texts[2]; // first customer, after the header
        QCOMPARE(cell.text, QStringLiteral("客户1"));
        QCOMPARE(cell.rect.height(), rowHeight); // framed cells follow their band
    }

    void secondReportPage_data() {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }

    void secondReportPage() {
        QFETCH(bool, shown);
        Report report(QStringLiteral(":/fixtures/twopages.json"));
        report.setDataset(QStringLiteral("Query1"),
                          rows({"khm", "numa"}, {{"甲", "A1"}, {"乙", "B2"}}));
        // The page is looked up by a name whose case differs from the template's.
        report.design().page(QStringLiteral("PAGE2"))->visible = shown;
        const PreparedReport pages = prepared(report);
        QCOMPARE(pages.pages.size(), shown ? 2 : 1);
        QCOMPARE(pageLines(pages.pages[0]), (Lines{{"甲"}, {"乙"}}));
        if (shown) {
            // The second page walks the same rows again, on paper turned sideways.
            QCOMPARE(pageLines(pages.pages[1]), (Lines{{"(续表)"}, {"A1"}, {"B2"}}));
            // Width greater than height means landscape paper.
            QVERIFY(pages.pages[1].size.width() > pages.pages[1].size.height());
        }
    }

    void faultsAreReported_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown field") << "Name"
                                       << "[Query1.\"nosuch\"]"
                                       << "nosuch";
        QTest::newRow("unknown dataset") << "Name"
                                         << "[czbcx1.Query1.\"khm\"]"
                                         << "czbcx1.Query1";
        QTest::newRow("malformed") << "Name"
                                   << "[Query1.\"a1\"+]"
                                   << "有误";
        // A sum whose text is set row by row by the callback is refused, with an error mentioning
        // 汇总.
        QTest::newRow("sum set per row by a window") << "Qty"
                                                     << "[sum([Query1.\"a1\"])]"
                                                     << "汇总";
    }

    void faultsAreReported() {
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        Report report = groupedReport();
        // The callback captures item and text by reference and overwrites that item's text each
        // time it runs, so preparation meets the faulty expression.
        report.setValueCallback([&](const QString &, const Dataset &, ReportTemplate &design) {
            design.item(item)->text = text;
            return QVariant();
        });
        QString error;
        QVERIFY(!report.prepare(&error));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    void aTemplateThatCannotBeReadIsReported() {
        // A template resource that does not exist makes prepare fail, and the error names the
        // file.
        Report report(QStringLiteral(":/fixtures/missing.json"));
        QString error;
        QVERIFY(!report.prepare(&error));
        QVERIFY2(error.contains(QStringLiteral("missing.json")), qPrintable(error));
    }
};

RENTAL_TEST_MAIN(PreparationTest)
#include "tst_print_preparation.moc"
