#include "app/commandline.h"
#include "app/commands.h"

#include "common/application.h"
#include "common/inputmethods.h"
#include "common/messages.h"
#include "shell/housekeeping.h"
#include "shell/loginwindow.h"
#include "shell/mainwindow.h"
#include "shell/platform/ibusinputmethods.h"
#include "shell/singleinstance.h"
#include "shell/splash.h"
#include "store/database.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTextStream>
#include <cstdio>
#include <memory>

namespace {

QStringList words(int argc, char **argv) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

QString programDir(const char *argv0) {
    // The program's folder is the default data folder; argv[0] is enough before the
    // application object exists.
    return QFileInfo(QString::fromLocal8Bit(argv0)).absoluteDir().absolutePath();
}

void bringForward(QWidget *window) {
    if (!window || !window->isVisible())
        return;
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

int runWindows(int argc, char **argv, const CommandLine &line) {
    QApplication app(argc, argv);
    common::setUpApplication(app);
    common::InputMethods::install(std::make_unique<shell::platform::IbusInputMethods>());

    shell::SingleInstance instance(line.dataDir);
    if (instance.askRunningCopy())
        return 0;

    shell::Splash splash;
    splash.show();
    splash.repaint();
    app.processEvents();

    std::unique_ptr<store::Database> db;
    try {
        db = std::make_unique<store::Database>(line.dataDir);
        store::Database::setCurrent(db.get());
        shell::cleanUpAtStart(*db);
    } catch (const store::Error &error) {
        splash.close();
        common::Messages::current().error(error.message());
        if (!db)
            return 1;
    }

    shell::LoginWindow login(*db);
    shell::MainWindow mainWindow(*db);
    instance.listen();
    QObject::connect(&instance, &shell::SingleInstance::activationRequested, [&] {
        bringForward(login.isVisible() ? static_cast<QWidget *>(&login) : &mainWindow);
    });
    QObject::connect(&login, &shell::LoginWindow::quitRequested, &app, &QApplication::quit);
    QObject::connect(&login, &shell::LoginWindow::loggedIn, [&] {
        login.hide();
        // The screen's size first, so the hub fills it even where no window manager maximises.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            mainWindow.setGeometry(screen->availableGeometry());
        mainWindow.showMaximized();
    });
    QObject::connect(&mainWindow, &shell::MainWindow::closed, &app, &QApplication::quit);

    login.show();
    splash.close();
    return app.exec();
}

} // namespace

int main(int argc, char **argv) {
    const CommandLine line = CommandLine::parse(words(argc, argv), programDir(argv[0]));
    if (!line.error.isEmpty()) {
        QTextStream(stderr) << line.error << '\n';
        return 2;
    }
    if (line.command.isEmpty())
        return runWindows(argc, argv, line);
    QCoreApplication app(argc, argv);
    return runCommand(line);
}
