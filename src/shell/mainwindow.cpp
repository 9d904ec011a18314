#include "shell/mainwindow.h"

#include "common/core/session.h"
#include "common/core/settings.h"
#include "common/guarded.h"
#include "common/statuspanels.h"
#include "settle/core/calculationmethod.h"
#include "shell/core/mainmenu.h"
#include "shell/noticewindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace shell {

MainWindow::MainWindow(store::Database &db, QWidget *parent)
    : MainWindow(db, programWindows(db), parent) {}

MainWindow::MainWindow(store::Database &db, WindowRegistry windows, QWidget *parent)
    : QMainWindow(parent), m_db(db), m_windows(std::move(windows)) {
    setObjectName(QStringLiteral("sbmain"));
    setWindowTitle(QStringLiteral("岚岳软件开发中心—主菜单"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0)); // money green
    setPalette(palette);
    setAutoFillBackground(true);

    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    m_status = new common::StatusPanels(statusBar());
    buildMenu();
}

void MainWindow::buildMenu() {
    for (const MenuGroup &group : mainMenu()) {
        QMenu *menu = menuBar()->addMenu(group.caption);
        for (const MenuItem &item : group.items) {
            // A separator goes before every item except the first in each menu.
            if (!menu->isEmpty())
                menu->addSeparator();
            QAction *action = menu->addAction(item.caption);
            action->setObjectName(item.name);
            // The item's name is captured by value, so each action still opens its own item after
            // the menu list returned by mainMenu is gone.
            connect(action, &QAction::triggered, this, [this, name = item.name] { open(name); });
        }
    }
    QAction *exit = menuBar()->addAction(exitItem().caption);
    exit->setObjectName(exitItem().name);
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::showFillingScreen() {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // The normal geometry is set first to three quarters of the available area, centred. For
        // example, 1920×1040 at the origin gives 1440×780 at 240,130. showMaximized then keeps
        // this as the geometry to restore to.
        QRect normal(QPoint(), available.size() * 3 / 4);
        normal.moveCenter(available.center());
        setGeometry(normal);
    }
    showMaximized();
}

void MainWindow::open(const QString &item) {
    common::guarded(QStringLiteral("打开窗口"), [&] {
        const QString refusal = gateRefusal(m_db, item, common::Session::userName());
        if (!refusal.isEmpty())
            common::Messages::current().remind(refusal);
        else if (const Opener opener = m_windows.find(item))
            opener(this);
        else
            openStandIn(item);
    });
    // activate runs after every open, including a refusal or a failure, so settings changed by a
    // modal window are read before the hub is used again.
    activate();
}

void MainWindow::openStandIn(const QString &item) {
    const MenuItem *entry = findMenuItem(item);
    // A name not found in the menu opens nothing.
    if (!entry)
        return;
    NoticeWindow window(
        entry->window, plainCaption(entry->caption),
        QStringLiteral("“%1”功能暂未提供，敬请期待。").arg(plainCaption(entry->caption)), this);
    common::runModal(window);
}

// Each time the hub comes back to the front: settings written elsewhere are read afresh
// (every read goes to the stored row), and a calculation method from an old store that
// this program does not know falls back to the first.
void MainWindow::activate() {
    common::guarded(QStringLiteral("读取设置"), [this] { settle::resetUnknownMethod(m_db); });
    m_status->refresh();
}

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    activate();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    common::guarded(QStringLiteral("保存设置"), [this] {
        // Only the trimmed file name of the running program is stored, not its path.
        common::setOption(m_db, QStringLiteral("lqsoftnow"),
                          QFileInfo(QCoreApplication::applicationFilePath()).fileName().trimmed());
    });
    QMainWindow::closeEvent(event);
    // closed is emitted after the base close handling on every closeEvent.
    emit closed();
}

} // namespace shell
