/*
 * Checks two steps of page selection through data-driven rows. parsePageRange turns typed text
 * into sorted, de-duplicated 1-based page numbers, or no value when any part of the text is
 * rejected. choosePages turns a PageChoice (range kind, current page, listed pages and parity)
 * into 0-based indices of a document with a given page count.
 */
#include "print/core/pagerange.h"

#include "fixtures/testapp.h"

#include <QTest>

using namespace print;

// The print dialog's page range: the "1,3,5-12" list and the odd/even choice.
class PageRangeTest : public QObject {
    Q_OBJECT
  private slots:
    // Rows marked invalid carry an empty page list, and parses() compares the list only when the
    // row is valid.
    void parses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("the dialog's example")
            << "1,3,5-12" << true << QList<int>{1, 3, 5, 6, 7, 8, 9, 10, 11, 12};
        QTest::newRow("one page") << "4" << true << QList<int>{4};
        QTest::newRow("spaces") << " 2 , 4 - 5 " << true << QList<int>{2, 4, 5};
        // Duplicates and overlapping pieces collapse: 3, 1, 3 and 2–3 give each of pages 1 to 3
        // once, in ascending order.
        QTest::newRow("sorted once each") << "3,1,3,2-3" << true << QList<int>{1, 2, 3};
        QTest::newRow("range of one") << "5-5" << true << QList<int>{5};
        QTest::newRow("empty") << "" << false << QList<int>{};
        QTest::newRow("page zero") << "0" << false << QList<int>{};
        QTest::newRow("backwards range") << "12-5" << false << QList<int>{};
        QTest::newRow("open range") << "1-" << false << QList<int>{};
        QTest::newRow("empty piece") << "1,,2" << false << QList<int>{};
        QTest::newRow("semicolon") << "1;2" << false << QList<int>{};
        QTest::newRow("words") << "第一页" << false << QList<int>{};
        // An oversized range rejects the whole text instead of being cut short.
        QTest::newRow("too large") << "1-999999" << false << QList<int>{};
    }

    void parses() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QList<int>, pages);
        const auto parsed = parsePageRange(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, pages);
    }

    void chooses_data() {
        QTest::addColumn<int>("range");
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<int>("parity");
        QTest::addColumn<QList<int>>("indices");
        using R = PageChoice::Range;
        using P = PageChoice::Parity;
        QTest::newRow("all") << int(R::All) << QList<int>{} << int(P::All)
                             << QList<int>{0, 1, 2, 3, 4};
        // Parity applies to page numbers, not indices: odd pages 1, 3 and 5 are indices 0, 2 and
        // 4.
        QTest::newRow("odd pages")
            << int(R::All) << QList<int>{} << int(P::Odd) << QList<int>{0, 2, 4};
        QTest::newRow("even pages")
            << int(R::All) << QList<int>{} << int(P::Even) << QList<int>{1, 3};
        QTest::newRow("current page")
            << int(R::Current) << QList<int>{} << int(P::All) << QList<int>{2};
        // Listed pages are 1-based, so index = page − 1: 2 and 4 give 1 and 3, and 9 lies past the
        // 5 pages and is dropped.
        QTest::newRow("listed beyond the end")
            << int(R::Listed) << QList<int>{2, 4, 9} << int(P::All) << QList<int>{1, 3};
        QTest::newRow("listed odd")
            << int(R::Listed) << QList<int>{1, 2, 3} << int(P::Odd) << QList<int>{0, 2};
        // Current page 3 is odd, so asking for even pages leaves nothing to print.
        QTest::newRow("even of the current odd page")
            << int(R::Current) << QList<int>{} << int(P::Even) << QList<int>{};
    }

    void chooses() {
        QFETCH(int, range);
        QFETCH(QList<int>, listed);
        QFETCH(int, parity);
        QFETCH(QList<int>, indices);
        // Every row works against a 5-page document whose current page is 3, so Current gives
        // index 2.
        PageChoice choice;
        choice.range = PageChoice::Range(range);
        choice.currentPage = 3;
        choice.listed = listed;
        choice.parity = PageChoice::Parity(parity);
        QCOMPARE(choosePages(5, choice), indices);
    }
};

RENTAL_TEST_MAIN(PageRangeTest)
#include "tst_print_pagerange.moc"
