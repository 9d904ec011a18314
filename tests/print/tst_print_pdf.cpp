/*
 * Writes reports to PDF through both writePdf overloads: a Report laid out and drawn page by page,
 * or pages already prepared. It then reads the file back with the fixture helpers pdfInfo, pdfText
 * and pdfWords. The clock is fixed, so the printed date is a known string. The second test draws
 * hand-built cells and checks that a number too wide for its cell is still found whole and stays
 * inside the cell.
 */
#include "print/core/pagepainter.h"
#include "print/core/report.h"

#include "common/core/clock.h"
#include "fixtures/pdftext.h"
#include "fixtures/testapp.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace print;

// PDF output keeps Chinese text as text, page by page.
class PdfTest : public QObject {
    Q_OBJECT
  private slots:
    // Drawn from the prepared pages (the preview's way) or each page as it is laid out
    // (print-statement's way), the file reads the same.
    void chineseTextAndPageNumbersReadBack_data() {
        // Each row runs the same checks, so both drawing paths must give identical metadata and
        // text.
        QTest::addColumn<bool>("pageByPage");
        QTest::newRow("prepared pages") << false;
        QTest::newRow("page by page") << true;
    }
    void chineseTextAndPageNumbersReadBack() {
        QFETCH(bool, pageByPage);
        // Fixes the date the report prints; it is cleared again at the end of the test.
        common::Clock::set(QDateTime(QDate(2004, 5, 6), QTime(9, 0)));
        QList<QVariantList> rows;
        // Twenty customers with the settings row height of 100 fit 7 to a page, giving pages of 7,
        // 7 and 6 rows.
        for (int i = 1; i <= 20; ++i)
            rows << QVariantList{QStringLiteral("华建公司%1").arg(i)};
        Report report(QStringLiteral(":/fixtures/paged.json"));
        report.setDataset(QStringLiteral("Query1"),
                          std::make_unique<RowsDataset>(QStringList{"khm"}, rows));
        const QList<QVariantList> settings{{100}};
        report.setDataset(QStringLiteral("Qsrf"),
                          std::make_unique<RowsDataset>(QStringList{"b8"}, settings));
        report.setAuthor(QStringLiteral("华建租赁站"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("清单.pdf"));
        if (pageByPage) {
            // An empty string from writePdf means success; otherwise it carries the error text.
            QCOMPARE(writePdf(report, path), QString());
        } else {
            const auto pages = report.prepare();
            QVERIFY(pages);
            QCOMPARE(writePdf(*pages, path), QString());
        }
        QCOMPARE(pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("3"));
        // The title comes from the report itself, since nothing sets it here, while the author is
        // the one set above.
        QCOMPARE(pdfInfo(path, QStringLiteral("Title")), QStringLiteral("租赁清单"));
        QCOMPARE(pdfInfo(path, QStringLiteral("Author")), QStringLiteral("华建租赁站"));
        for (int page = 1; page <= 3; ++page) {
            const QString text = pdfText(path, page);
            QVERIFY2(text.contains(QStringLiteral("租赁清单")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("2004年05月06日")), qPrintable(text));
            // The regex allows whitespace between the page number and the total, so the check does
            // not depend on how spacing is drawn.
            const QRegularExpression pageNumber(QStringLiteral("第%1页\\s*共3页").arg(page));
            QVERIFY2(text.contains(pageNumber), qPrintable(text));
            // Seven rows a page puts customers 1, 8 and 15 at the top of pages 1, 2 and 3.
            const QString firstCustomer = QStringLiteral("华建公司%1").arg(7 * (page - 1) + 1);
            QVERIFY2(text.contains(firstCustomer), qPrintable(text));
        }
        common::Clock::set({});
    }

    // A number wider than its cell is drawn smaller, never cut: every digit reads back.
    void textWiderThanItsCellPrintsWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("alignment");
        // Alignment flags travel through the data table as an int and are cast back to
        // Qt::Alignment below.
        const int right = int(Qt::AlignRight | Qt::AlignVCenter);
        const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
        // At 9 points each number is wider than its cell width, so the writer has to shrink it.
        QTest::newRow("eight digits in 40 points") << "13402839.39" << qreal(40) << right;
        QTest::newRow("six digits and four decimals in 30 points")
            << "123456.7890" << qreal(30) << right;
        QTest::newRow("negative, left-aligned") << "-12345678.90" << qreal(44) << left;
    }
    void textWiderThanItsCellPrintsWhole() {
        QFETCH(QString, text);
        QFETCH(qreal, width);
        QFETCH(int, alignment);
        TextStyle style;
        style.fontSize = 9;
        style.alignment = Qt::Alignment(alignment);
        style.frame = AllSides;
        // A4 size in points.
        PreparedPage page{QSizeF(595, 842), {}};
        // Neighbours on both sides, as in a table: the text must stay clear of them.
        page.texts << PreparedText{QRectF(100 - 40, 100, 40, 20), QStringLiteral("左邻"), style}
                   << PreparedText{QRectF(100, 100, width, 20), text, style}
                   << PreparedText{QRectF(100 + width, 100, 40, 20), QStringLiteral("右邻"), style};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cells.pdf"));
        // One prepared page with the three cells, written without a Report.
        QCOMPARE(writePdf(PreparedReport{{page}}, path), QString());
        // Read back whole, and drawn within the cell, or it would be cut on paper.
        const QList<PdfWord> words = pdfWords(path, 1);
        // The whole number must come back as a single word; a clipped or split number would not
        // match.
        const auto found = std::find_if(words.begin(), words.end(),
                                        [&](const PdfWord &word) { return word.text == text; });
        QVERIFY2(found != words.end(), qPrintable(pdfText(path, 1)));
        const QRectF cell = page.texts[1].rect;
        // Only the horizontal extent is checked, since that is where shrinking has to keep the
        // digits clear of the neighbours.
        QVERIFY2(found->box.left() >= cell.left() && found->box.right() <= cell.right(),
                 qPrintable(QStringLiteral("%1..%2 outside %3..%4")
                                .arg(found->box.left())
                                .arg(found->box.right())
                                .arg(cell.left())
                                .arg(cell.right())));
    }
};

RENTAL_TEST_MAIN(PdfTest)
#include "tst_print_pdf.moc"
