/*
 * Drives PreviewWindow and its PreviewView: fitting and zooming the page, the named navigation and
 * file buttons, and keyboard page turns. Saving and opening go through scripted file dialogs and
 * scripted message boxes, whose guards supply file names and answers in order and record what was
 * asked, so no real dialog shows. The file suffix picks the format: .rpt for a prepared report
 * that can be opened again, .pdf, and .xlsx, read back with WorkbookXml. pages(n) gives plain
 * numbered pages, while headedReport prepares a real template with headings, totals and a
 * footnote.
 */
#include "common/filedialogs.h"
#include "common/messages.h"
#include "common/sheetsaving.h"
#include "print/core/report.h"
#include "print/previewview.h"
#include "print/previewwindow.h"

#include "fixtures/files.h"
#include "fixtures/pdftext.h"
#include "fixtures/testapp.h"
#include "fixtures/workbookxml.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace print;

namespace {

// Each page is A4 in points and holds one default-styled text, 第N页, so pages are told apart.
PreparedReport pages(int count) {
    PreparedReport report;
    for (int page = 1; page <= count; ++page)
        report.pages << PreparedPage{
            QSizeF(595, 842),
            {{QRectF(28, 28, 300, 20), QStringLiteral("第%1页").arg(page), TextStyle{}}}};
    return report;
}

// A priced list under a title from the company's settings, with column headings, the print date,
// totals beside the company's footnote, and page numbers: 钢管 10.5 at 1.115 (printed 1.12) on
// 2024-01-05, 扣件 −4 at 0 (printed as nothing) on 2024-02-01; totals 6.5 and 1.115 (printed 1.12).
PreparedReport headedReport() {
    // Fails the whole run through qFatal if the fixture template cannot be prepared.
    Report report(QStringLiteral(":/fixtures/headed.json"));
    const QList<QVariantList> rows{
        {QStringLiteral("钢管"), 10.5, 1.115, QStringLiteral("2024-01-05")},
        {QStringLiteral("扣件"), -4.0, 0.0, QStringLiteral("2024-02-01")}};
    report.setDataset(
        QStringLiteral("Query1"),
        std::make_unique<RowsDataset>(QStringList{"namea", "a1", "a4", "datea"}, rows));
    // The company row provides the title, a9, and the footnote, a2.
    const QList<QVariantList> company{{QStringLiteral("租赁费汇总表"), QStringLiteral("制表人:")}};
    report.setDataset(QStringLiteral("dwm.Query1"),
                      std::make_unique<RowsDataset>(QStringList{"a9", "a2"}, company));
    report.setAuthor(QStringLiteral("华兴租赁站"));
    QString error;
    const auto prepared = report.prepare(&error);
    if (!prepared)
        qFatal("preparation failed: %s", qPrintable(error));
    return *prepared;
}

// Buttons are found by object name; a missing one aborts the run instead of returning null.
QPushButton *button(QWidget &window, const char *name) {
    auto *found = window.findChild<QPushButton *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no button %s", name);
    return found;
}

// The enabled state of 首页, 上一页, 下一页 and 尾页 as four digits.
QString pageButtonStates(QWidget &window) {
    QString states;
    // For example, the first of three pages gives 0011: first and previous are disabled, next and
    // last are enabled.
    for (const char *name : {"SpeedBut2", "SpeedBut1", "SpeedBut3", "SpeedBut4"})
        states += button(window, name)->isEnabled() ? u'1' : u'0';
    return states;
}

} // namespace

class PreviewWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // At any window size the whole page fits in view, centred; zoomed in, it scrolls.
    void pageFitsCentresAndScrolls_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(500, 400);
        QTest::newRow("tall") << QSize(700, 1000);
        QTest::newRow("large, as maximised") << QSize(1900, 1050);
    }
    void pageFitsCentresAndScrolls() {
        QFETCH(QSize, size);
        PreviewWindow window;
        // The window opens maximised, so its state is cleared first for the resize to take effect.
        window.setWindowState(Qt::WindowNoState);
        window.setReport(pages(2));
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PreviewView *view = window.view();
        view->fitToWindow();
        // Lets the layout settle before the sheet's geometry is read.
        QCoreApplication::processEvents();

        QWidget *sheet = view->widget();
        const QRect room = view->viewport()->rect();
        QVERIFY2(room.contains(sheet->geometry()),
                 qPrintable(QStringLiteral("sheet %1,%2 %3x%4 in %5x%6")
                                .arg(sheet->x())
                                .arg(sheet->y())
                                .arg(sheet->width())
                                .arg(sheet->height())
                                .arg(room.width())
                                .arg(room.height())));
        // Centring allows one pixel of rounding in each direction.
        QVERIFY(qAbs(sheet->geometry().center().x() - room.center().x()) <= 1);
        QVERIFY(qAbs(sheet->geometry().center().y() - room.center().y()) <= 1);

        // At 400 percent the sheet is larger than the viewport both ways, so both scroll bars get
        // a range.
        view->setZoom(400);
        QCoreApplication::processEvents();
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QVERIFY(view->horizontalScrollBar()->maximum() > 0);
    }

    void buttonsAndHints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("shown");
        QTest::newRow("first") << "SpeedBut2"
                               << "首页(&1)"
                               << "显示第一页报表" << true;
        QTest::newRow("previous") << "SpeedBut1"
                                  << "上一页(&2)"
                                  << "显示上一页报表" << true;
        QTest::newRow("next") << "SpeedBut3"
                              << "下一页(&3)"
                              << "显示下一页报表" << true;
        QTest::newRow("last") << "SpeedBut4"
                              << "尾页(&4)"
                              << "显示最后一页报表" << true;
        QTest::newRow("zoom in") << "SpeedBut5"
                                 << "放大(&5)"
                                 << "放大当页报表" << true;
        QTest::newRow("zoom out") << "SpeedBut6"
                                  << "缩小(&6)"
                                  << "缩小当页报表" << true;
        QTest::newRow("open") << "BitBtn1"
                              << "打开报表(&O)"
                              << "打开报表文件" << true;
        QTest::newRow("save") << "BitBtn2"
                              << "保存报表(&S)"
                              << "保存当前报表到文件" << true;
        // Print is the one button expected to exist but stay hidden.
        QTest::newRow("print") << "BitBtn3"
                               << "打印(&P)"
                               << "打印当前报表" << false;
        QTest::newRow("back") << "BitBtn4"
                              << "返回(&X)"
                              << "返回" << true;
    }

    void buttonsAndHints() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(bool, shown);
        PreviewWindow window;
        window.setReport(pages(1));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("岚岳软件开发中心通用预览窗口"));
        QVERIFY(window.isMaximized());
        auto *found = button(window, qPrintable(name));
        QCOMPARE(found->text(), caption);
        QCOMPARE(found->toolTip(), hint);
        QCOMPARE(found->isVisible(), shown);
        QCOMPARE(window.view()->toolTip(),
                 QStringLiteral("按住鼠标左键并移动可以移动页面,点击鼠标右键可以设置显示比例."));
    }

    void pageButtons_data() {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("states");
        // A single page disables all four buttons, since there is nowhere to move.
        QTest::newRow("one page") << 1 << QStringList{} << 0 << "0000";
        QTest::newRow("opened on the first of three") << 3 << QStringList{} << 0 << "0011";
        // From the middle page every direction is open, so all four buttons are enabled.
        QTest::newRow("next") << 3 << QStringList{"SpeedBut3"} << 1 << "1111";
        QTest::newRow("next to the end")
            << 3 << QStringList{"SpeedBut3", "SpeedBut3"} << 2 << "1100";
        QTest::newRow("last") << 3 << QStringList{"SpeedBut4"} << 2 << "1100";
        QTest::newRow("last then previous")
            << 3 << QStringList{"SpeedBut4", "SpeedBut1"} << 1 << "1111";
        QTest::newRow("back to the first")
            << 3 << QStringList{"SpeedBut3", "SpeedBut1"} << 0 << "0011";
        QTest::newRow("last then first")
            << 3 << QStringList{"SpeedBut4", "SpeedBut2"} << 0 << "0011";
    }

    void pageButtons() {
        QFETCH(int, pageCount);
        QFETCH(QStringList, clicks);
        QFETCH(int, page);
        QFETCH(QString, states);
        PreviewWindow window;
        window.setReport(pages(pageCount));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const QString &name : clicks)
            QTest::mouseClick(button(window, qPrintable(name)), Qt::LeftButton);
        QCOMPARE(window.view()->currentPage(), page);
        QCOMPARE(pageButtonStates(window), states);
    }

    void keysTurnPages() {
        PreviewWindow window;
        window.setReport(pages(3));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // End jumps to the last page, index 2, and PageUp then steps back one page.
        QTest::keyClick(window.view(), Qt::Key_End);
        QCOMPARE(window.view()->currentPage(), 2);
        QCOMPARE(pageButtonStates(window), QStringLiteral("1100"));
        QTest::keyClick(window.view(), Qt::Key_PageUp);
        QCOMPARE(window.view()->currentPage(), 1);
    }

    void zoomStopsAtTwentyPercent() {
        PreviewWindow window;
        window.setReport(pages(1));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPushButton *zoomIn = button(window, "SpeedBut5");
        QPushButton *zoomOut = button(window, "SpeedBut6");
        // Zoom moves in steps of 20: 90 goes to 110, and down through 90, 70, 50 and 30.
        window.view()->setZoom(90);
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        QCOMPARE(window.view()->zoom(), 110);
        for (int zoom : {90, 70, 50, 30}) {
            QTest::mouseClick(zoomOut, Qt::LeftButton);
            QCOMPARE(window.view()->zoom(), zoom);
            QVERIFY(zoomOut->isEnabled());
        }
        QTest::mouseClick(zoomOut, Qt::LeftButton); // 30 - 20 = 10: held at the floor
        QCOMPARE(window.view()->zoom(), 20);
        // At the 20 percent floor zoom-out is disabled, and one step in (20 + 20 = 40) enables it
        // again.
        QVERIFY(!zoomOut->isEnabled());
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        QCOMPARE(window.view()->zoom(), 40);
        QVERIFY(zoomOut->isEnabled());
    }

    void savesAndOpensPreparedReports() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("清单.rpt"));
        // The first queued name answers the save dialog and the second the open dialog; requests
        // records each dialog's caption.
        common::ScriptedFileDialogsGuard dialogs;
        dialogs->names << path << path;
        const PreparedReport saved = pages(3);
        PreviewWindow first;
        first.setReport(saved);
        // The first window is never shown, so saving does not need a visible window.
        QTest::mouseClick(button(first, "BitBtn2"), Qt::LeftButton);
        QVERIFY(QFile::exists(path));

        PreviewWindow second;
        second.setReport(pages(1));
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QTest::mouseClick(button(second, "BitBtn1"), Qt::LeftButton);
        // The opened report equals the saved one, and navigation starts again at the first of its
        // three pages.
        QCOMPARE(second.view()->report(), saved);
        QCOMPARE(pageButtonStates(second), QStringLiteral("0011"));
        QCOMPARE(dialogs->requests.size(), 2);
        QCOMPARE(dialogs->requests[0].caption, QStringLiteral("保存报表"));
        QCOMPARE(dialogs->requests[1].caption, QStringLiteral("打开报表"));
    }

    // The PDF file is titled with the report's title and names the company as its author.
    void savesAsPdf() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("清单.pdf"));
        common::ScriptedFileDialogsGuard dialogs;
        dialogs->names << path;
        PreviewWindow window;
        window.setReport(headedReport());
        QTest::mouseClick(button(window, "BitBtn2"), Qt::LeftButton);
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file starts with these five bytes, which confirms that the .pdf suffix chose the
        // PDF writer.
        QVERIFY(pdf.read(5) == "%PDF-");
        // The title is the company's a9 value printed as the report heading.
        QCOMPARE(pdfInfo(path, QStringLiteral("Title")), QStringLiteral("租赁费汇总表"));
        QCOMPARE(pdfInfo(path, QStringLiteral("Author")), QStringLiteral("华兴租赁站"));
        QVERIFY(pdfText(path).contains(QStringLiteral("钢管")));
    }

    // The Excel file holds the rows as the bands printed them under the column headings: the
    // title, the print date, page numbers and the footnote stay on paper. Numbers are numbers
    // rounded as printed, dates are dates, a hidden zero an empty cell. A report saved and opened
    // again is written the same.
    void savesAsExcel_data() {
        QTest::addColumn<bool>("reopened");
        QTest::newRow("as prepared") << false;
        QTest::newRow("opened again from a saved report") << true;
    }
    void savesAsExcel() {
        QFETCH(bool, reopened);
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("汇总.rpt"));
        const QString path = dir.filePath(QStringLiteral("汇总.xlsx"));
        common::ScriptedFileDialogsGuard dialogs;
        PreviewWindow window;
        window.setReport(headedReport());
        if (reopened) {
            // Saves as .rpt, swaps in an unrelated one-page report, then opens the saved file, so
            // the workbook written next comes from the reopened report.
            dialogs->names << saved << saved;
            QTest::mouseClick(button(window, "BitBtn2"), Qt::LeftButton);
            window.setReport(pages(1));
            QTest::mouseClick(button(window, "BitBtn1"), Qt::LeftButton);
        }
        dialogs->names << path;
        QTest::mouseClick(button(window, "BitBtn2"), Qt::LeftButton);

        const WorkbookXml book(path);
        QVERIFY(book.isValid());
        QVERIFY(book.workbookXml().contains(QStringLiteral("name=\"租赁费汇总表\"")));
        const QStringList texts{"名称", "数量", "金额", "日期", "钢管", "扣件", "合计"};
        // Dates are stored as spreadsheet day numbers for 2024-01-05 and 2024-02-01. C2 and C4
        // hold 1.115 rounded to 1.12 as printed, C3 is empty for the hidden zero, and D4 is empty
        // because the totals row has no date.
        const QList<std::pair<const char *, const char *>> expected{
            {"A1", "名称"}, {"B1", "数量"}, {"C1", "金额"}, {"D1", "日期"},
            {"A2", "钢管"}, {"B2", "10.5"}, {"C2", "1.12"}, {"D2", "45296"},
            {"A3", "扣件"}, {"B3", "-4"},   {"C3", ""},     {"D3", "45323"},
            {"A4", "合计"}, {"B4", "6.5"},  {"C4", "1.12"}, {"D4", ""}};
        for (const auto &[ref, value] : expected) {
            QCOMPARE(book.value(ref), QString::fromUtf8(value));
            // The text-or-number check runs only on filled cells: headings and names must be text,
            // and amounts and dates must not.
            if (*value)
                QCOMPARE(book.isText(ref), texts.contains(QString::fromUtf8(value)));
        }
        QCOMPARE(book.numberFormat("C2"), QStringLiteral("#0.00;-#0.00;#0.00"));
        QCOMPARE(book.numberFormat("D2"), QStringLiteral("yyyy-mm-dd"));
        // Nothing lies below the totals row, so the title, print date, page numbers and footnote
        // stay out of the sheet.
        for (const char *below : {"A5", "B5", "A6", "B6"})
            QCOMPARE(book.cell(below), QString());
    }

    // An existing file is replaced only after the question.
    void replacesOnlyAfterAsking() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("汇总.xlsx"));
        QVERIFY(writeFile(path, "old"));
        common::ScriptedFileDialogsGuard dialogs;
        dialogs->names << path << path;
        common::ScriptedMessagesGuard messages;
        // Answers are used in order: the first refusal leaves the old file, and the second consent
        // lets the save replace it.
        messages->answers << false << true;
        PreviewWindow window;
        window.setReport(headedReport());
        QTest::mouseClick(button(window, "BitBtn2"), Qt::LeftButton);
        // Exactly one question, worded by replaceQuestion for this path, and the file still holds
        // its old bytes.
        QCOMPARE(messages->shown, QStringList{common::replaceQuestion(path)});
        QCOMPARE(readFile(path), QByteArray("old"));
        QTest::mouseClick(button(window, "BitBtn2"), Qt::LeftButton);
        // The second save asks again before replacing; the file then reads as a workbook.
        QCOMPARE(messages->shown.size(), 2);
        QCOMPARE(WorkbookXml(path).value("A2"), QStringLiteral("钢管"));
    }

    void opensOnlyItsOwnFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("别的.rpt"));
        QFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("not a report");
        other.close();
        common::ScriptedFileDialogsGuard dialogs;
        dialogs->names << path;
        common::ScriptedMessagesGuard messages;
        PreviewWindow window;
        window.setReport(pages(2));
        // A file not written by this program produces one message, and the view keeps the two
        // pages it had.
        QTest::mouseClick(button(window, "BitBtn1"), Qt::LeftButton);
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY(messages->shown.first().contains(QStringLiteral("不是本程序保存的报表文件")));
        QCOMPARE(window.view()->pageCount(), 2);
    }
};

RENTAL_TEST_MAIN(PreviewWindowTest)
#include "tst_print_preview.moc"
