/*
 * Tests the contract list report. Each test fills a temporary store with contracts and builds the
 * report through contractList. The first test checks the lines of the prepared pages. The second
 * runs the report through the print sequence, where scripted windows and messages stand in for the
 * user and a fake printer set has no printer. The last checks that an empty store gives no report
 * at all. The clock is fixed before each test so the report's date line can be compared word for
 * word.
 */
#include "print/pagelines.h"

#include "master/core/contractlistreport.h"

#include "print/core/pagepainter.h"
#include "print/previewview.h"
#include "print/previewwindow.h"
#include "print/printers.h"
#include "print/printsequence.h"

#include "common/core/clock.h"
#include "common/messages.h"
#include "common/modal.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"

#include <QDir>
#include <QTest>

using namespace print;

namespace {

// The report as the contract window has it built: every contract, under the company's title.
Report contractList(store::Database &db) {
    // Every test builds its report here, so all of them see the same arguments as the contract
    // window.
    return master::contractListReport(db, {});
}

// Contracts are numbered from 1, and each fourth one gets jz 是, so contract 4 is the first 是 row.
// The numa value is padded to three digits: 7 becomes HT007 and 70 becomes HT070.
void addContracts(store::Database &db, int count) {
    for (int i = 1; i <= count; ++i)
        db.exec(QStringLiteral("INSERT INTO sp2 (khm, numa, jz, begina, enda)"
                               " VALUES (?, ?, ?, ?, ?)"),
                {QStringLiteral("华建第%1工程公司").arg(i),
                 QStringLiteral("HT%1").arg(i, 3, 10, QChar(u'0')),
                 i % 4 == 0 ? QStringLiteral("是") : QStringLiteral("否"),
                 QStringLiteral("2024-01-01"), QStringLiteral("2024-12-31")});
}

// Setting RENTAL_SHOTS to a folder keeps a picture of the preview and the PDF there, to look at.
QString shotsFolder() {
    // Returns empty when the variable is unset, and callers then take no pictures.
    return qEnvironmentVariable("RENTAL_SHOTS");
}

} // namespace

class ContractListTest : public QObject {
    Q_OBJECT
  private slots:
    // The report's date line reads from this clock, which is why first[1] can expect 2024年06月01日.
    void init() { common::Clock::set(QDateTime(QDate(2024, 6, 1), QTime(9, 0))); }
    // Clears the fixed time so it does not carry into tests that run later.
    void cleanup() { common::Clock::set({}); }

    // Line indices on a page run in this order: title 0, date 1, column titles 2, and contract
    // rows from 3. So first[6] is the fourth contract, the first with jz 是.
    void listsEveryContractUnderTheCompanysTitle() {
        TempStore store;
        addContracts(store.db(), 70);
        Report report = contractList(store.db());
        QString error;
        const auto pages = report.prepare(&error);
        QVERIFY2(pages, qPrintable(error));
        // Seventy rows come to three pages of the prepared report.
        QCOMPARE(pages->pages.size(), 3);
        const QList<QStringList> first = pageLines(pages->pages[0]);
        QCOMPARE(first[0], QStringList{"客户单位和合同号一览表"});
        QCOMPARE(first[1], QStringList{"2024年06月01日"});
        QCOMPARE(first[2], (QStringList{"客户名称", "合同号", "是否结帐", "租赁起止日期"}));
        QCOMPARE(first[3],
                 (QStringList{"华建第1工程公司", "HT001", "否", "从2024-01-01到2024-12-31止"}));
        QCOMPARE(first[6],
                 (QStringList{"华建第4工程公司", "HT004", "是", "从2024-01-01到2024-12-31止"}));
        // Column titles repeat on every page; the page count prints once, after the last row.
        const QList<QStringList> last = pageLines(pages->pages[2]);
        QCOMPARE(last[2], (QStringList{"客户名称", "合同号", "是否结帐", "租赁起止日期"}));
        QCOMPARE(last.last(), QStringList{" 第3页 共3页"});
        // Counting across all pages' texts proves the page count appears on no page but the last.
        QCOMPARE(allTexts(*pages).filter(QStringLiteral("共3页")).size(), 1);
    }

    // The step attached to windows runs when the print sequence opens its preview. It records how
    // many pages the view shows and can save a picture and a PDF.
    void printsThroughThePreviewWithoutAPrinter() {
        TempStore store;
        addContracts(store.db(), 12);
        Report report = contractList(store.db());
        common::ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        FakePrintersGuard printers;
        int shownPages = 0;
        windows->steps << [&](QDialog &window) {
            auto &preview = static_cast<PreviewWindow &>(window);
            shownPages = preview.view()->pageCount();
            if (!shotsFolder().isEmpty()) {
                preview.resize(900, 1000); // no window manager maximizes it on a bare X server
                QVERIFY(QTest::qWaitForWindowExposed(&preview));
                const QDir shots(shotsFolder());
                preview.grab().save(shots.filePath(QStringLiteral("contract_list_preview.png")));
                writePdf(preview.view()->report(),
                         shots.filePath(QStringLiteral("contract_list.pdf")));
            }
        };
        // The third entry is the message shown when the report has no rows, as noContractsNoReport
        // checks.
        QVERIFY(
            runPrintSequence(report, {nullptr, nullptr, QStringLiteral("没有数据,无法打印！")}));
        QCOMPARE(windows->opened, QStringList{"preview1"});
        QCOMPARE(shownPages, 1);
        QCOMPARE(messages->shown.size(), 1); // no printer installed
    }

    // With no contracts, the print sequence returns false after showing only the no-data message
    // and opens no window.
    void noContractsNoReport() {
        TempStore store;
        Report report = contractList(store.db());
        common::ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        QVERIFY(
            !runPrintSequence(report, {nullptr, nullptr, QStringLiteral("没有数据,无法打印！")}));
        QCOMPARE(messages->shown, QStringList{"没有数据,无法打印！"});
        QVERIFY(windows->opened.isEmpty());
    }
};

RENTAL_TEST_MAIN(ContractListTest)
#include "tst_print_contractlist.moc"
