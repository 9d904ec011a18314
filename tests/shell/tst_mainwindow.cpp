/*
 * Tests the hub window over a fresh TempStore: its title, colour, menus, which dialog each item
 * opens, the gates on some items, status bar texts, help lookup and store errors while opening.
 * ScriptedWindowsGuard records the object name of each dialog run through the modal seam and runs
 * queued steps on them in order, so dialogs are inspected without blocking; ScriptedMessagesGuard
 * does the same for message boxes. init logs in 管理员 with right 管理 and sets the clock to a fixed
 * moment, and cleanup sets it back to an empty value, so clock texts are deterministic.
 * RecordingDesktop takes the desktop's place so opening a file is recorded rather than carried
 * out.
 */
#include "backup/backupwindow.h"
#include "common/core/clock.h"
#include "common/core/session.h"
#include "common/core/settings.h"
#include "common/messages.h"
#include "common/modal.h"
#include "common/statuspanels.h"
#include "entry/chargechooser.h"
#include "entry/movementchooser.h"
#include "entry/paymentwindow.h"
#include "fixtures/controls.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "master/contractwindow.h"
#include "master/materialwindow.h"
#include "settle/balancewindow.h"
#include "settle/stockwindow.h"
#include "settle/summarywindow.h"
#include "shell/helpfile.h"
#include "shell/mainwindow.h"
#include "shell/platform/desktop.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using common::ScriptedMessagesGuard;
using common::ScriptedWindowsGuard;

namespace {

// Records what the desktop was asked to open.
class RecordingDesktop : public shell::platform::Desktop {
  public:
    // The test owns the list; the pointer must stay valid for as long as this desktop is
    // installed.
    explicit RecordingDesktop(QStringList *opened) : m_opened(opened) {}
    // Reports success for every path, so the hub sees a normal opening and the test sees only what
    // was requested.
    bool openFile(const QString &path) override {
        *m_opened << path;
        return true;
    }

  private:
    QStringList *m_opened;
};

// Reads the text of the status label named statusPanel0, statusPanel1 or statusPanel2.
QString statusPanel(const shell::MainWindow &window, int panel) {
    return child<QLabel>(&window, QStringLiteral("statusPanel%1").arg(panel).toUtf8())->text();
}

// Fires the menu action found by object name, the same path a user's choice takes, without opening
// the menu.
void trigger(const shell::MainWindow &window, const QString &item) {
    child<QAction>(&window, item.toUtf8())->trigger();
}

// One contract row in sp2; the items N61 and N71 refuse to open while sp2 holds none.
void addContract(TempStore &temp) {
    temp.db().exec(QStringLiteral("INSERT INTO sp2 (khm, numa, jz) VALUES (?, ?, ?)"),
                   {QStringLiteral("宏达建筑"), QStringLiteral("A001"), QStringLiteral("否")});
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        common::Session::logIn(QStringLiteral("管理员"), QStringLiteral("管理"));
        common::Clock::set(QDateTime(QDate(2004, 4, 3), QTime(9, 5, 7)));
    }
    void cleanup() { common::Clock::set({}); }

    // Checks the caption, the background colour and the top-level menu captions in display order.
    void frame() {
        TempStore temp;
        shell::MainWindow window(temp.db());
        QCOMPARE(window.windowTitle(), QStringLiteral("岚岳软件开发中心—主菜单"));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(0xC0, 0xDC, 0xC0));
        QStringList tops;
        for (QAction *top : window.menuBar()->actions())
            tops << top->text();
        QCOMPARE(tops, QStringList({"数据维护(&W)", "数据统计(&T)", "系统维护(&S)", "帮助(&H)",
                                    "退 出(&X)"}));
        QCOMPARE(window.menuBar()->actions().last()->objectName(), QStringLiteral("N3"));
        // The last top-level entry, N3, is a plain action with no submenu, so choosing it acts at
        // once.
        QVERIFY(!window.menuBar()->actions().last()->menu());
    }

    // Restored from maximised, the hub is a window within the screen, its title bar in reach.
    void restoredFitsTheScreen() {
        TempStore temp;
        shell::MainWindow window(temp.db());
        // Showing the window maximised first means showNormal must restore to a stored normal
        // geometry, which is what the checks below inspect.
        window.showFillingScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        window.showNormal();
        QVERIFY(screen.contains(window.normalGeometry()));
        QVERIFY(window.normalGeometry().width() < screen.width());
        // A top strictly below the screen's top keeps the title bar reachable.
        QVERIFY(window.normalGeometry().top() > screen.top());
    }

    // However narrow the window, the status bar's texts do not run into each other.
    void narrowStatusBarKeepsTextsApart() {
        TempStore temp;
        shell::MainWindow window(temp.db());
        // 320×240 is narrow enough that the three panels would collide if their widths were not
        // managed.
        window.resize(320, 240);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<QRect> panels;
        for (int i = 0; i < 3; ++i)
            panels << child<QLabel>(&window, QStringLiteral("statusPanel%1").arg(i).toUtf8())
                          ->geometry();
        QVERIFY(!panels[0].intersects(panels[1]));
        QVERIFY(!panels[1].intersects(panels[2]));
        // The last panel must end inside the window, not past its right edge.
        QVERIFY(panels[2].right() <= window.width());
    }

    void menuItemsInOrder_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("captions");
        // Each row gives the top-level menu's index, its item object names and their captions in
        // display order.
        QTest::newRow("数据维护") << 0
                                  << QStringList{"N11", "N23", "N32", "N21", "N7", "N61", "N71"}
                                  << QStringList{"(&1)数据录入",         "(&2)维修费结算单",
                                                 "(&3)报废赔偿结算单",   "(&4)合同号管理",
                                                 "(&5)租赁材料名称管理", "(&6)押金数据录入",
                                                 "(&7)租金数据录入"};
        QTest::newRow("数据统计") << 1 << QStringList{"N14", "N24", "N33", "N42", "N41"}
                                  << QStringList{"(&1)客户租赁结算单", "(&2)材料分布表统计",
                                                 "(&3)租赁费结算汇总表",
                                                 "(&4)客户租赁材料结余量汇总表",
                                                 "(&5)库存数据统计"};
        QTest::newRow("系统维护") << 2 << QStringList{"N01", "N17", "N22", "N31", "N43", "N62"}
                                  << QStringList{"(&0)更换用户名",
                                                 "(&1)密码修改",
                                                 "(&2)选择输入法",
                                                 "(&3)单位名称设置",
                                                 "(&4)选择明细表打印格式及计算方法",
                                                 "(&5)数据备份与恢复"};
        QTest::newRow("帮助") << 3 << QStringList{"N110", "N210", "A1", "N16"}
                              << QStringList{"(&1)帮助信息", "(&2)软件操作步骤演示(带语音)",
                                             "(&3)关于...", "(&4)在级升级..."};
    }
    // Items in display order, each pair parted by exactly one separator.
    void menuItemsInOrder() {
        QFETCH(int, menu);
        QFETCH(QStringList, items);
        QFETCH(QStringList, captions);
        TempStore temp;
        shell::MainWindow window(temp.db());
        const QList<QAction *> actions = window.menuBar()->actions().at(menu)->menu()->actions();
        // Between n items there are n - 1 separators: seven items give 13 actions, with separators
        // at the odd positions.
        QCOMPARE(actions.size(), 2 * items.size() - 1);
        for (int i = 0; i < actions.size(); ++i) {
            QCOMPARE(actions[i]->isSeparator(), i % 2 == 1);
            if (i % 2 == 0) {
                QCOMPARE(actions[i]->objectName(), items[i / 2]);
                QCOMPARE(actions[i]->text(), captions[i / 2]);
            }
        }
    }

    void everyItemOpensItsWindow_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        // Pairs each item's object name with the object name of the dialog it opens.
        const QList<std::pair<const char *, const char *>> rows = {
            {"N11", "czblr1"},     {"N23", "czb1lr1"},  {"N32", "czb2lr1"},     {"N21", "sp2"},
            {"N7", "sp1"},         {"N61", "sp3"},      {"N71", "sp4"},         {"N14", "czbcx1"},
            {"N24", "czbhz"},      {"N33", "czbhz1"},   {"N42", "kccx1"},       {"N41", "kccx"},
            {"N01", "sbpassb"},    {"N17", "sbpassjc"}, {"N22", "srf"},         {"N31", "dwm"},
            {"N43", "czbp_setup"}, {"N62", "sbrestor"}, {"N210", "sbsoftnow2"}, {"A1", "sbabout"},
            {"N16", "sbsoftnow1"}};
        for (const auto &[item, window] : rows)
            QTest::newRow(item) << item << window;
    }
    // A contract on file and the user 管理员: no gate stands in the way.
    void everyItemOpensItsWindow() {
        QFETCH(QString, item);
        QFETCH(QString, window);
        TempStore temp;
        addContract(temp);
        ScriptedMessagesGuard messages;
        ScriptedWindowsGuard windows;
        // With a contract on file and 管理员 logged in, neither the contract gate nor the backup gate
        // can intervene, so exactly one dialog and no message are expected.
        shell::MainWindow hub(temp.db());
        trigger(hub, item);
        QCOMPARE(windows->opened, QStringList{window});
        QCOMPARE(messages->shown, QStringList());
    }

    // What later windows plug in replaces the stand-in of their item.
    void registeredWindowReplacesStandIn() {
        TempStore temp;
        ScriptedWindowsGuard windows;
        shell::WindowRegistry registry;
        // The factory runs its dialog through runModal, so the guard records it under "materials".
        registry.add("N7", [](QWidget *parent) {
            QDialog materials(parent);
            materials.setObjectName("materials");
            common::runModal(materials);
        });
        // Only N7 is overridden; N21 keeps its default dialog, sp2.
        shell::MainWindow hub(temp.db(), registry);
        trigger(hub, "N7");
        trigger(hub, "N21");
        QCOMPARE(windows->opened, QStringList({"materials", "sp2"}));
    }

    void masterDataWindowsArePluggedIn() {
        TempStore temp;
        ScriptedWindowsGuard windows;
        bool materials = false, contracts = false;
        // Steps run in the order dialogs open: the first checks for MaterialWindow, the second for
        // ContractWindow, matching the trigger order below.
        windows->steps << [&](QDialog &w) {
            materials = qobject_cast<master::MaterialWindow *>(&w);
        } << [&](QDialog &w) { contracts = qobject_cast<master::ContractWindow *>(&w); };
        shell::MainWindow hub(temp.db());
        trigger(hub, "N7");
        trigger(hub, "N21");
        QVERIFY(materials);
        QVERIFY(contracts);
    }

    void movementEntryIsPluggedIn() {
        TempStore temp;
        ScriptedWindowsGuard windows;
        bool chooser = false;
        // The dialog that N11 opens must be a MovementChooser.
        windows->steps << [&](QDialog &w) { chooser = qobject_cast<entry::MovementChooser *>(&w); };
        shell::MainWindow hub(temp.db());
        trigger(hub, "N11");
        QVERIFY(chooser);
    }

    void backupWindowIsPluggedIn() {
        TempStore temp;
        ScriptedWindowsGuard windows;
        bool backupWindow = false;
        // The dialog that N62 opens must be a BackupWindow; the default login is 管理员, so the
        // backup gate lets it through.
        windows->steps <<
            [&](QDialog &w) { backupWindow = qobject_cast<backup::BackupWindow *>(&w); };
        shell::MainWindow hub(temp.db());
        trigger(hub, "N62");
        QVERIFY(backupWindow);
    }

    // The statement and payment items open their own windows, each of its kind.
    void chargeAndPaymentWindowsArePluggedIn() {
        TempStore temp;
        addContract(temp);
        ScriptedWindowsGuard windows;
        QStringList captions;
        // One step per trigger below; dialogs of other kinds add nothing, so a wrong kind shows up
        // as a missing caption.
        for (int i = 0; i < 4; ++i)
            windows->steps << [&](QDialog &w) {
                if (qobject_cast<entry::ChargeChooser *>(&w) ||
                    qobject_cast<entry::PaymentWindow *>(&w))
                    captions << w.windowTitle();
            };
        shell::MainWindow hub(temp.db());
        for (const char *item : {"N23", "N32", "N61", "N71"})
            trigger(hub, item);
        // Captions arrive in trigger order: N23, N32, N61, N71.
        QCOMPARE(captions, (QStringList{"请选择需要录入维修费数据的客户名称",
                                        "请选择需要录入维修费数据的客户", "租赁押金数据输入系统",
                                        "租金数据输入系统"}));
    }

    // The summary and query items open their own windows, the two summaries each of its kind.
    void summaryAndQueryWindowsArePluggedIn() {
        TempStore temp;
        addContract(temp);
        ScriptedWindowsGuard windows;
        QStringList captions;
        // Again one step per trigger; only summary, balance and stock windows record their
        // captions.
        for (int i = 0; i < 4; ++i)
            windows->steps << [&](QDialog &w) {
                if (qobject_cast<settle::SummaryWindow *>(&w) ||
                    qobject_cast<settle::BalanceWindow *>(&w) ||
                    qobject_cast<settle::StockWindow *>(&w))
                    captions << w.windowTitle();
            };
        shell::MainWindow hub(temp.db());
        for (const char *item : {"N24", "N33", "N42", "N41"})
            trigger(hub, item);
        QCOMPARE(captions, (QStringList{"数据汇总(租赁材料分布表)", "数据汇总(租赁费用结算表)",
                                        "客户租赁材料结余数据查询", "租赁材料库存数据查询"}));
    }

    // Every grid of the windows the menu opens offers copy and export: the actions are there
    // and the context menu shows them.
    void everyGridCopiesAndExports_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("grids");
        // Each item with the number of grids its dialog must contain.
        const QList<std::pair<const char *, int>> rows = {
            {"N7", 1},  {"N21", 1}, {"N11", 1}, {"N23", 1}, {"N32", 1}, {"N61", 2},
            {"N71", 2}, {"N14", 2}, {"N24", 2}, {"N33", 2}, {"N42", 2}, {"N41", 1}};
        for (const auto &[item, grids] : rows)
            QTest::newRow(item) << item << grids;
    }
    void everyGridCopiesAndExports() {
        QFETCH(QString, item);
        QFETCH(int, grids);
        TempStore temp;
        addContract(temp);
        ScriptedMessagesGuard messages;
        ScriptedWindowsGuard windows;
        QList<QTableView *> found;
        QStringList missing;
        // Runs on the dialog the item opens: it collects its grids, then lists every grid lacking
        // one of the three actions or the actions context menu policy, as "grid action".
        windows->steps << [&](QDialog &w) {
            found = w.findChildren<QTableView *>();
            for (const QTableView *grid : std::as_const(found))
                for (const char *action : {"gridCopy", "gridExportExcel", "gridExportCsv"})
                    if (!grid->findChild<QAction *>(action) ||
                        grid->contextMenuPolicy() != Qt::ActionsContextMenu)
                        missing << grid->objectName() + u' ' + QLatin1String(action);
        };
        shell::MainWindow hub(temp.db());
        trigger(hub, item);
        // Both counts are checked, so a dialog without grids cannot pass by having nothing to
        // miss.
        QCOMPARE(found.size(), grids);
        QCOMPARE(missing, QStringList());
    }

    // An item no window is registered for yet.
    void standInSaysNotAvailable() {
        TempStore temp;
        ScriptedWindowsGuard windows;
        windows->steps << [](QDialog &window) {
            QCOMPARE(window.windowTitle(), QStringLiteral("数据录入"));
            QVERIFY(child<QLabel>(&window, "Label1")->text().contains(QStringLiteral("暂未提供")));
        };
        shell::MainWindow hub(temp.db(), shell::WindowRegistry{});
        trigger(hub, "N11");
        QCOMPARE(windows->opened, QStringList{"czblr1"});
    }

    void depositsNeedAContract_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("押金") << "N61";
        QTest::newRow("租金") << "N71";
    }
    // Without a contract both items show the same message and open nothing; once a contract exists
    // they open sp3 or sp4 with no further message.
    void depositsNeedAContract() {
        QFETCH(QString, item);
        TempStore temp;
        ScriptedMessagesGuard messages;
        ScriptedWindowsGuard windows;
        shell::MainWindow hub(temp.db());
        trigger(hub, item);
        QCOMPARE(messages->shown,
                 QStringList{"请进入合同号管理系统，将客户名称和相关资料输入后方可进入！"});
        QCOMPARE(windows->opened, QStringList());
        trigger(hub, "N21"); // the other items open all the same
        QCOMPARE(windows->opened, QStringList{"sp2"});

        addContract(temp);
        trigger(hub, item);
        QCOMPARE(windows->opened.last(),
                 item == "N61" ? QStringLiteral("sp3") : QStringLiteral("sp4"));
        // Still one message: the second trigger of the item opened without a warning.
        QCOMPARE(messages->shown.size(), 1);
    }

    void backupGoesByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        QTest::newRow("管理员 with the query right") << "管理员"
                                                     << "查询" << true;
        QTest::newRow("管理员 with the administrator right") << "管理员"
                                                             << "管理" << true;
        QTest::newRow("administrator right under another name") << "张三"
                                                                << "管理" << false;
        QTest::newRow("name with a blank") << "管理员 "
                                           << "管理" << false;
    }
    // The backup gate looks only at the session name, compared exactly with 管理员: the right does
    // not matter, and a trailing blank fails.
    void backupGoesByName() {
        QFETCH(QString, name);
        QFETCH(QString, right);
        QFETCH(bool, opens);
        TempStore temp;
        common::Session::logIn(name, right);
        ScriptedMessagesGuard messages;
        ScriptedWindowsGuard windows;
        shell::MainWindow hub(temp.db());
        trigger(hub, "N62");
        QCOMPARE(windows->opened, opens ? QStringList{"sbrestor"} : QStringList());
        QCOMPARE(
            messages->shown,
            opens ? QStringList()
                  : QStringList{"只有管理员才能进行数据备份与恢复！您不是管理员,无权使用本功能!\n"
                                "请以管理员的身份登陆方可使用!"});
    }

    void unknownCalculationMethodFallsBack_data() {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("afterwards");
        QTest::newRow("3") << 3.0 << 0.0;
        QTest::newRow("7") << 7.0 << 0.0;
        QTest::newRow("2 stays") << 2.0 << 2.0;
        QTest::newRow("1 stays") << 1.0 << 1.0;
    }
    // Showing the hub resets option b1 to 0 for 3 and 7, and keeps 1 and 2.
    void unknownCalculationMethodFallsBack() {
        QFETCH(double, stored);
        QFETCH(double, afterwards);
        TempStore temp;
        common::setOption(temp.db(), "b1", stored);
        shell::MainWindow hub(temp.db());
        hub.show();
        QCOMPARE(common::option(temp.db(), "b1").toDouble(), afterwards);
    }

    // The hub is activated again whenever a window opened from it closes.
    void activationAfterEveryWindow() {
        TempStore temp;
        ScriptedWindowsGuard windows;
        // While the about box is open, the step writes the value 3, which showing the hub turns
        // into 0.
        windows->steps << [&temp](QDialog &) { common::setOption(temp.db(), "b1", 3); };
        shell::MainWindow hub(temp.db());
        hub.show();
        trigger(hub, "A1");
        // 0 proves the check ran again when the hub was activated after the dialog closed.
        QCOMPARE(common::option(temp.db(), "b1").toDouble(), 0.0);
    }

    void clockText_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        QTest::newRow("no leading zeros")
            << QDateTime(QDate(2004, 4, 3), QTime(9, 5, 7)) << "2004年4月3日  9:5:7 星期六";
        QTest::newRow("midnight on a Sunday")
            << QDateTime(QDate(2004, 4, 4), QTime(0, 0, 0)) << "2004年4月4日  0:0:0 星期日";
        QTest::newRow("two digits everywhere") << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59))
                                               << "2023年12月31日  23:59:59 星期日";
        QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(12, 30, 45))
                                  << "2024年2月29日  12:30:45 星期四";
        QTest::newRow("Monday") << QDateTime(QDate(2001, 1, 1), QTime(8, 0, 10))
                                << "2001年1月1日  8:0:10 星期一";
        QTest::newRow("Wednesday")
            << QDateTime(QDate(2010, 10, 13), QTime(10, 1, 2)) << "2010年10月13日  10:1:2 星期三";
    }
    // No zero padding anywhere, two spaces between date and time, then the weekday name.
    void clockText() {
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        QCOMPARE(common::clockText(moment), text);
    }

    void statusBar() {
        TempStore temp;
        shell::MainWindow hub(temp.db());
        hub.show();
        QCOMPARE(statusPanel(hub, 0), QStringLiteral("当前用户名:管理员"));
        // Only non-emptiness is checked for the middle panel.
        QVERIFY(!statusPanel(hub, 1).isEmpty());
        // The clock panel shows the moment set in init.
        QCOMPARE(statusPanel(hub, 2), QStringLiteral("2004年4月3日  9:5:7 星期六"));
    }

    // The change of user shows in the status bar as soon as its window closes.
    void changeOfUserShowsTheNewName() {
        TempStore temp;
        temp.addAccount("张三", "录入", "7");
        ScriptedMessagesGuard messages;
        ScriptedWindowsGuard windows;
        // Fills the change-of-user dialog with 张三 and 7 and presses OK, as a user would.
        windows->steps << [](QDialog &window) {
            auto *names = child<QComboBox>(&window, "combobox1");
            names->setCurrentIndex(names->findText("张三"));
            typeInto(child<QLineEdit>(&window, "Edit1"), "7");
            child<QPushButton>(&window, "BitBtn1")->click();
        };
        shell::MainWindow hub(temp.db());
        hub.show();
        trigger(hub, "N01");
        // The hub updates panel 0 as soon as the dialog returns, without waiting for the clock's
        // next tick.
        QCOMPARE(statusPanel(hub, 0), QStringLiteral("当前用户名:张三"));
        QCOMPARE(common::Session::right(), QStringLiteral("录入"));
    }

    void closingStoresTheProgramName() {
        TempStore temp;
        shell::MainWindow hub(temp.db());
        hub.show();
        // N3 hides the hub and stores the running program's file name under lqsoftnow.
        trigger(hub, "N3");
        QVERIFY(!hub.isVisible());
        QCOMPARE(common::option(temp.db(), "lqsoftnow").toString(),
                 QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    }

    void helpFile() {
        TempStore temp;
        QStringList opened;
        shell::platform::Desktop::install(std::make_unique<RecordingDesktop>(&opened));
        ScriptedMessagesGuard messages;
        shell::MainWindow hub(temp.db());
        // With no help file present, a message starting 找不到帮助文件 appears and nothing is handed to
        // the desktop.
        trigger(hub, "N110");
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY(messages->shown[0].startsWith(QStringLiteral("找不到帮助文件")));
        QVERIFY(opened.isEmpty());

        const QString path = temp.dir() + "/sbktuserhelp.chm";
        QFile help(path);
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        // An empty file at that path is enough; it is opened and no further message appears.
        trigger(hub, "N110");
        QCOMPARE(opened, QStringList{path});
        QCOMPARE(messages->shown.size(), 1);
        // Uninstalls the recording desktop before the list it writes to goes out of scope.
        shell::platform::Desktop::install(nullptr);
    }

    // The old help file where it lies, in the data folder before the program's; otherwise the
    // guide beside the program (a build, a portable copy) or installed under share/rental.
    void helpDocument_data() {
        QTest::addColumn<QStringList>("files"); // under one root: data/, prefix/bin/, prefix/share/
        QTest::addColumn<QString>("opened");
        const QString dataChm = "data/sbktuserhelp.chm";
        const QString programChm = "prefix/bin/sbktuserhelp.chm";
        const QString besideGuide = "prefix/bin/guide/index.html";
        const QString installedGuide = "prefix/share/rental/guide/index.html";
        QTest::newRow("nothing") << QStringList{} << QString();
        QTest::newRow("installed guide") << QStringList{installedGuide} << installedGuide;
        QTest::newRow("guide beside the program")
            << QStringList{installedGuide, besideGuide} << besideGuide;
        QTest::newRow("help file in the program's folder")
            << QStringList{besideGuide, programChm} << programChm;
        QTest::newRow("help file in the data folder")
            << QStringList{installedGuide, programChm, dataChm} << dataChm;
    }
    void helpDocument() {
        QFETCH(QStringList, files);
        QFETCH(QString, opened);
        QTemporaryDir root;
        QDir(root.path()).mkpath("data");
        QDir(root.path()).mkpath("prefix/bin");
        for (const QString &file : files) {
            QDir(root.path()).mkpath(QFileInfo(file).path());
            QFile made(root.filePath(file));
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        // Searches the data folder first, then the program folder; an empty QString means nothing
        // was found.
        const QString found =
            shell::helpDocument(root.filePath("data"), root.filePath("prefix/bin"));
        QCOMPARE(found, opened.isEmpty() ? QString() : root.filePath(opened));
    }

    void aboutBoxNamesTheVersion() {
        TempStore temp;
        ScriptedWindowsGuard windows;
        QString title;
        windows->steps << [&](QDialog &about) { title = child<QLabel>(&about, "Label1")->text(); };
        shell::MainWindow hub(temp.db());
        trigger(hub, "A1");
        // The label ends with whatever RENTAL_VERSION holds in the environment, or nothing when it
        // is unset.
        QCOMPARE(title, "建筑材料租赁管理系统  版本 " + qEnvironmentVariable("RENTAL_VERSION"));
    }

    void storeFailureWhileOpening() {
        TempStore temp;
        ScriptedMessagesGuard messages;
        shell::WindowRegistry registry;
        // The factory throws a store error as if a table were missing, instead of opening a
        // dialog.
        registry.add("N7", [](QWidget *) { throw store::Error("no such table: sp1"); });
        shell::MainWindow hub(temp.db(), registry);
        trigger(hub, "N7");
        // The hub catches the error and shows one message that starts with 打开窗口时 and carries the
        // store's own text.
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY(messages->shown[0].startsWith(QStringLiteral("打开窗口时")));
        QVERIFY(messages->shown[0].contains(QStringLiteral("no such table: sp1")));
    }
};

RENTAL_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
