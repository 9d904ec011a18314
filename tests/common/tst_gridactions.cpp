// What every grid offers: 复制 (Ctrl+C) of the selected cells as tab-separated text, and export of
// what the grid shows to an Excel or a CSV file, through the file dialogs and message seams.

#include "common/core/formats.h"
#include "common/filedialogs.h"
#include "common/formparts.h"
#include "common/gridmodel.h"
#include "common/messages.h"
#include "common/sheetsaving.h"
#include "fixtures/files.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "fixtures/workbookxml.h"
#include "store/resultset.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace common;

namespace {

// A window with one movement grid: Chinese names, an issue and a return, a zero and a negative
// amount, dates; the grid shows date, material, quantity, amount and a customer column that the
// window hides.
class GridWindow : public QWidget {
  public:
    explicit GridWindow(store::Database &db) {
        setWindowTitle(QStringLiteral("租赁明细"));
        db.exec("INSERT INTO czb (khm, datea, namea, a1, a5) VALUES "
                "('甲公司', '2024-03-05', '钢管', 10, 0), "
                "('甲公司', '2024-03-09', '扣件,十字', -4, -12.5), "
                "('甲公司', '2024-04-01', '木方', 2.5, 1500)");
        rows = new store::ResultSet(db, "czb", {}, this);
        auto *model = new GridModel(rows,
                                    {{"khm", "客户名称", {}},
                                     {"datea", "日期", format::kDate},
                                     {"namea", "名称", {}},
                                     {"a1", "日发生量", format::kQuantity4},
                                     {"a5", "金额", format::kMoney}},
                                    RowColours::Movement, this);
        grid = makeGrid(this, model, rows);
        grid->setColumnHidden(0, true);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(grid);
    }

    QAction *action(const char *name) const { return grid->findChild<QAction *>(name); }

    store::ResultSet *rows;
    QTableView *grid;
};

} // namespace

class GridActionsTest : public QObject {
    Q_OBJECT
  private slots:
    void contextMenu() {
        TempStore temp;
        GridWindow window(temp.db());
        QCOMPARE(window.grid->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList texts;
        for (const QAction *action : window.grid->actions())
            texts << action->text();
        QCOMPARE(texts, (QStringList{"复制", "导出为 Excel 文件...", "导出为 CSV 文件..."}));
        QCOMPARE(window.action("gridCopy")->shortcut(), QKeySequence(QKeySequence::Copy));
    }

    // A block of cells, in the order the columns are shown, lands in a spreadsheet's cells; a
    // cell left out of the selection stays empty, a hidden column is left out.
    void copySelection() {
        TempStore temp;
        GridWindow window(temp.db());
        window.grid->horizontalHeader()->moveSection(4, 2); // 金额 before 名称
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.grid->setFocus();
        QItemSelectionModel *selection = window.grid->selectionModel();
        const QAbstractItemModel *model = window.grid->model();
        selection->select(QItemSelection(model->index(0, 0), model->index(1, 4)),
                          QItemSelectionModel::ClearAndSelect);
        selection->select(model->index(0, 3), QItemSelectionModel::Deselect);
        QApplication::clipboard()->clear();

        QTest::keyClick(window.grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("2024-03-05\t\t钢管\t\n"
                                "2024-03-09\t-12.50\t扣件,十字\t-4.0000\n"));

        // Without a selection, the current cell.
        selection->clearSelection();
        window.grid->setCurrentIndex(model->index(2, 2));
        selection->clearSelection();
        window.action("gridCopy")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("木方\n"));
    }

    // The whole grid as shown: captions in view order without the hidden column, numbers as
    // numbers, dates as dates; the file named after the window, the suffix added.
    void exportToExcel() {
        TempStore temp;
        GridWindow window(temp.db());
        QTemporaryDir dir;
        ScriptedFileDialogsGuard dialogs;
        ScriptedMessagesGuard messages;
        dialogs->names << dir.filePath("三月明细");
        window.action("gridExportExcel")->trigger();

        QCOMPARE(messages->shown, QStringList());
        QCOMPARE(dialogs->requests.size(), 1);
        QCOMPARE(dialogs->requests[0].caption, QStringLiteral("导出为 Excel 文件"));
        QCOMPARE(dialogs->requests[0].start, QStringLiteral("租赁明细.xlsx"));
        QVERIFY(!dialogs->requests[0].asksBeforeReplacing);
        const WorkbookXml book(dir.filePath("三月明细.xlsx"));
        QVERIFY(book.isValid());
        QCOMPARE(
            QStringList({book.value("A1"), book.value("B1"), book.value("C1"), book.value("D1")}),
            (QStringList{"日期", "名称", "日发生量", "金额"}));
        QVERIFY(book.cell("E1").isEmpty());
        QCOMPARE(book.value("B3"), QStringLiteral("扣件,十字"));
        QVERIFY(book.isNumber("C3") && book.isNumber("D3") && book.isNumber("D2"));
        QCOMPARE(book.value("C3"), QStringLiteral("-4"));
        QCOMPARE(book.value("D3"), QStringLiteral("-12.5"));
        QCOMPARE(book.value("D2"), QStringLiteral("0"));
        QCOMPARE(book.numberFormat("D3"), QStringLiteral("#0.00;-#0.00;"));
        QCOMPARE(book.value("A4").toDouble(), 45383.0); // 2024-04-01: 45292 + 31 + 29 + 31
        QCOMPARE(book.numberFormat("A4"), QStringLiteral("yyyy-mm-dd"));
    }

    // A file of the chosen name is replaced only after the question; the next dialog starts in
    // the folder of the last file.
    void replaceOnlyAfterTheQuestion() {
        TempStore temp;
        GridWindow window(temp.db());
        QTemporaryDir dir;
        const QString path = dir.filePath("明细.csv");
        QVERIFY(writeFile(path, "old"));
        ScriptedFileDialogsGuard dialogs;
        ScriptedMessagesGuard messages;
        dialogs->names << path << path;
        messages->answers << false << true;

        window.action("gridExportCsv")->trigger();
        QCOMPARE(messages->shown, QStringList{replaceQuestion(path)});
        QCOMPARE(readFile(path), QByteArray("old"));

        window.action("gridExportCsv")->trigger();
        QCOMPARE(messages->shown.size(), 2);
        QCOMPARE(readFile(path),
                 "\xEF\xBB\xBF" + QStringLiteral("日期,名称,日发生量,金额\n"
                                                 "2024-03-05,钢管,10.0000,\n"
                                                 "2024-03-09,\"扣件,十字\",-4.0000,-12.50\n"
                                                 "2024-04-01,木方,2.5000,1500.00\n")
                                      .toUtf8());
        QCOMPARE(dialogs->requests[1].start, dir.filePath("租赁明细.csv"));
    }

    // A write that fails says so and leaves no file under the chosen name.
    void failedWrite() {
        TempStore temp;
        GridWindow window(temp.db());
        QTemporaryDir dir;
        const QString path = dir.filePath("不存在/明细.xlsx");
        ScriptedFileDialogsGuard dialogs;
        ScriptedMessagesGuard messages;
        dialogs->names << path;
        window.action("gridExportExcel")->trigger();
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY(messages->shown[0].startsWith(QStringLiteral("无法保存文件“%1”").arg(path)));
        QVERIFY(!QFileInfo::exists(path));
    }
};

RENTAL_TEST_MAIN(GridActionsTest)
#include "tst_gridactions.moc"
