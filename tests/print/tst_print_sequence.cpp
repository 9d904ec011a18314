/*
 * Drives runPrintSequence against scripted message boxes, scripted windows and fake printers; each
 * guard records what the sequence showed, opened or printed, and the test compares those records.
 * customers builds the paged fixture report with a chosen number of rows, and click builds window
 * steps that press a named button. Steps queued on windows->steps are played in turn against the
 * windows the sequence opens: the preview test queues two steps and sees two windows, the print
 * dialog and then the preview.
 */
#include "print/previewview.h"
#include "print/previewwindow.h"
#include "print/printers.h"
#include "print/printsequence.h"

#include "common/messages.h"
#include "common/modal.h"
#include "fixtures/testapp.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace print;

namespace {

// Passed as the third field of every sequence's options; nothingToPrint expects exactly this text
// to be shown when the report has no rows.
const QString kNoData = QStringLiteral("没有数据,无法打印！");

// Query1 gets `count` rows whose single khm field is numbered from 1, and Qsrf gets one row with
// b8 = 100; a count of 0 leaves Query1 empty, which the sequence treats as nothing to print.
Report customers(int count) {
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows << QVariantList{QStringLiteral("客户%1").arg(i)};
    Report report(QStringLiteral(":/fixtures/paged.json"));
    report.setDataset(QStringLiteral("Query1"),
                      std::make_unique<RowsDataset>(QStringList{"khm"}, rows));
    report.setDataset(QStringLiteral("Qsrf"),
                      std::make_unique<RowsDataset>(QStringList{"b8"}, QList<QVariantList>{{100}}));
    return report;
}

// If the dialog has no push button with that object name, QVERIFY2 fails the test with the name as
// its message and leaves the lambda before clicking.
common::ScriptedWindows::Step click(const char *button) {
    return [button](QDialog &window) {
        auto *found = window.findChild<QPushButton *>(QString::fromLatin1(button));
        QVERIFY2(found, button);
        QTest::mouseClick(found, Qt::LeftButton);
    };
}

} // namespace

// The common print sequence, with the dialogs and the preview played through the window seam.
class PrintSequenceTest : public QObject {
    Q_OBJECT
  private slots:
    // With zero rows the sequence returns false, shows only the no-data message and opens no
    // window.
    void nothingToPrint() {
        common::ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        Report report = customers(0);
        QVERIFY(!runPrintSequence(report, {nullptr, nullptr, kNoData}));
        QCOMPARE(messages->shown, QStringList{kNoData});
        QVERIFY(windows->opened.isEmpty());
    }

    // The report is laid out under the busy pointer; the dialog that follows has the usual one.
    void preparationShowsItIsBusy() {
        common::ScriptedWindowsGuard windows;
        FakePrintersGuard printers(QStringList{QStringLiteral("财务室打印机")});
        // Gets two entries: the first from the dataset while the report is walked, the second from
        // the dialog step; Wait then Arrow shows the override cursor is gone before the dialog
        // appears.
        QList<Qt::CursorShape> pointers;
        const auto pointer = [] {
            const QCursor *shown = QApplication::overrideCursor();
            // No override cursor counts as the ordinary arrow.
            return shown ? shown->shape() : Qt::ArrowCursor;
        };
        windows->steps << [&](QDialog &) { pointers << pointer(); };
        // Rows that note the pointer as the report walks them.
        class NotingRows : public RowsDataset {
          public:
            NotingRows(const std::function<void()> &note)
                : RowsDataset({"khm"}, {{QStringLiteral("客户1")}, {QStringLiteral("客户2")}}),
                  m_note(note) {}
            void seek(int row) override {
                m_note();
                RowsDataset::seek(row);
            }

          private:
            std::function<void()> m_note;
        };
        Report report = customers(0);
        report.setDataset(QStringLiteral("Query1"), std::make_unique<NotingRows>([&] {
                              // Only the first seek records, so however many rows are walked, the
                              // dataset adds a single entry.
                              if (pointers.isEmpty())
                                  pointers << pointer();
                          }));
        QVERIFY(runPrintSequence(report, {nullptr, nullptr, kNoData}));
        QCOMPARE(windows->opened, QStringList{"PrintDialog"});
        QCOMPARE(pointers, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor}));
    }

    void printsThroughTheDialog() {
        common::ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        FakePrintersGuard printers(QStringList{QStringLiteral("财务室打印机")});
        windows->steps << click("printButton");
        Report report = customers(20);
        QVERIFY(runPrintSequence(report, {nullptr, nullptr, kNoData}));
        QCOMPARE(windows->opened, QStringList{"PrintDialog"});
        QCOMPARE(printers->jobs.size(), 1);
        // Twenty rows fill three pages of the fixture layout, so the one job lists pages 0, 1 and
        // 2.
        QCOMPARE(printers->jobs[0].pages, (QList<int>{0, 1, 2}));
        QVERIFY(messages->shown.isEmpty());
    }

    void previewFromTheDialogNeverPrints() {
        common::ScriptedWindowsGuard windows;
        FakePrintersGuard printers(QStringList{QStringLiteral("财务室打印机")});
        int previewedPages = 0;
        // The first step presses preview in the print dialog; the second runs in the preview,
        // reads its page count and closes it with its BitBtn4 button.
        windows->steps << click("previewButton") << [&](QDialog &window) {
            // The cast relies on the second window opened being a PreviewWindow.
            previewedPages = static_cast<PreviewWindow &>(window).view()->pageCount();
            click("BitBtn4")(window);
        };
        Report report = customers(20);
        QVERIFY(runPrintSequence(report, {nullptr, nullptr, kNoData}));
        QCOMPARE(windows->opened, (QStringList{"PrintDialog", "preview1"}));
        QCOMPARE(previewedPages, 3);
        QVERIFY(printers->jobs.isEmpty());
    }

    void cancelPrintsNothing() {
        common::ScriptedWindowsGuard windows;
        FakePrintersGuard printers(QStringList{QStringLiteral("财务室打印机")});
        windows->steps << click("cancelButton");
        Report report = customers(3);
        // Cancelling still counts as success: the sequence returns true though no job reaches the
        // printers.
        QVERIFY(runPrintSequence(report, {nullptr, nullptr, kNoData}));
        QVERIFY(printers->jobs.isEmpty());
    }

    // With no printer the user still sees the report, and is told why it cannot be printed.
    void withoutAPrinterThePreviewShows() {
        common::ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        // No printer names, so the sequence opens the preview without a print dialog and then
        // explains why printing is impossible.
        FakePrintersGuard printers;
        Report report = customers(3);
        QVERIFY(runPrintSequence(report, {nullptr, nullptr, kNoData}));
        QCOMPARE(windows->opened, QStringList{"preview1"});
        QCOMPARE(
            messages->shown,
            QStringList{
                "没有安装打印机，无法打印。\n您可以在预览窗口中查看报表，或把报表保存为PDF文件。"});
    }

    void theGridStaysStillWhilePreparing() {
        common::ScriptedWindowsGuard windows;
        FakePrintersGuard printers;
        common::ScriptedMessagesGuard messages;
        QTableView grid;
        QList<bool> gridUpdating;
        Report report = customers(3);
        // The [remark] text makes preparation call the value callback, which samples the grid; the
        // first check below needs at least one sample.
        report.design().item(QStringLiteral("Customer"))->text = QStringLiteral("[remark]");
        report.setValueCallback([&](const QString &, const Dataset &, ReportTemplate &) {
            gridUpdating << grid.updatesEnabled();
            return QVariant();
        });
        QVERIFY(runPrintSequence(report, {nullptr, &grid, kNoData}));
        QVERIFY(!gridUpdating.isEmpty());
        QVERIFY(!gridUpdating.contains(true));
        // After the sequence returns, the grid's updates are on again.
        QVERIFY(grid.updatesEnabled());
    }

    void aFaultyTemplateIsReported() {
        common::ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        FakePrintersGuard printers(QStringList{QStringLiteral("财务室打印机")});
        QTableView grid;
        Report report = customers(3);
        // A field Query1 lacks makes preparation fail: one message with the failure prefix, false
        // returned, no window opened, and the grid's updates restored all the same.
        report.design().item(QStringLiteral("customer"))->text =
            QStringLiteral("[Query1.\"nosuch\"]");
        QVERIFY(!runPrintSequence(report, {nullptr, &grid, kNoData}));
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY(messages->shown[0].startsWith(QStringLiteral("报表无法生成:")));
        QVERIFY(windows->opened.isEmpty());
        QVERIFY(grid.updatesEnabled());
    }
};

RENTAL_TEST_MAIN(PrintSequenceTest)
#include "tst_print_sequence.moc"
