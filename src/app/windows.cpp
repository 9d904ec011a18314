#include "app/windows.h"

#include "backup/core/restorebackup.h"
#include "common/application.h"
#include "common/guarded.h"
#include "common/inputmethods.h"
#include "common/messages.h"
#include "shell/core/housekeeping.h"
#include "shell/loginwindow.h"
#include "shell/mainwindow.h"
#include "shell/platform/ibusinputmethods.h"
#include "shell/singleinstance.h"
#include "shell/splash.h"
#include "store/database.h"
#include "store/storecheck.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <memory>

namespace app {
namespace {

void bringForward(QWidget *window) {
    if (!window || !window->isVisible())
        return;
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

} // namespace

int runWindows(int argc, char **argv, const Invocation &invocation) {
    const QString &dataDir = invocation.dataDir;
    // The desktop matches the windows to the menu entry, and shows its icon on them.
    QGuiApplication::setDesktopFileName(QStringLiteral("cn.lanyue.rental"));
    QApplication app(argc, argv);
    common::setUpApplication(app);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/rental-%1.png").arg(size));
    app.setWindowIcon(icon);
    common::InputMethods::install(std::make_unique<shell::platform::IbusInputMethods>());

    if (!QFileInfo(dataDir).isDir()) {
        if (!common::Messages::current().confirm(
                QStringLiteral("数据文件夹 %1 不存在。要在这里建立新的数据文件夹吗？")
                    .arg(QDir::toNativeSeparators(QDir(dataDir).absolutePath()))))
            return 0;
        if (!QDir().mkpath(dataDir)) {
            common::Messages::current().error(
                QStringLiteral("无法建立数据文件夹 %1。").arg(QDir::toNativeSeparators(dataDir)));
            return 1;
        }
    }
    // Before the store opens: one copy per folder, whatever path reaches it. Holding the folder,
    // it brings to an end what a program that died left in it.
    shell::SingleInstance instance(dataDir);
    if (!instance.takeFolder())
        return 0;
    backup::tidyDataFolder(dataDir);

    shell::Splash splash;
    splash.show();
    splash.repaint();
    app.processEvents();

    QString problem;
    const std::optional<store::Address> address = storeAddress(invocation, &problem);
    if (!address) {
        splash.close();
        common::Messages::current().error(problem);
        return 1;
    }
    std::unique_ptr<store::Database> db;
    const bool opened = common::guarded(QStringLiteral("打开数据库"), [&] {
        db = std::make_unique<store::Database>(dataDir, store::Database::Mode::Open, *address);
        shell::cleanUpAtStart(*db);
    });
    splash.close();
    if (!opened && !db)
        return 1;
    // Without an account nobody could log in: the store is refused, pointing to the check.
    if (!common::guarded(QStringLiteral("打开数据库"),
                         [&] { store::requireRule(*db, store::Rule::Accounts); }))
        return 1;

    shell::LoginWindow login(*db);
    shell::MainWindow mainWindow(*db);
    instance.listen();
    QObject::connect(&instance, &shell::SingleInstance::activationRequested, [&] {
        bringForward(login.isVisible() ? static_cast<QWidget *>(&login) : &mainWindow);
    });
    // exit(), not quit(): quitting asks every window to close, and a window may refuse.
    QObject::connect(&login, &shell::LoginWindow::quitRequested, &app,
                     [](int status) { QCoreApplication::exit(status); });
    QObject::connect(&login, &shell::LoginWindow::loggedIn, [&] {
        login.hide();
        mainWindow.showFillingScreen();
    });
    QObject::connect(&mainWindow, &shell::MainWindow::closed, &app,
                     [] { QCoreApplication::exit(0); });

    login.show();
    return app.exec();
}

} // namespace app
