#include "app/command.h"
#include "app/commands.h"
#include "app/windows.h"
#include "common/core/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <memory>

namespace {

QStringList words(int argc, char **argv) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

// The program's folder is the default data folder; argv[0] is enough before the application
// object exists.
QString programDir(const char *argv0) {
    return QFileInfo(QString::fromLocal8Bit(argv0)).absoluteDir().absolutePath();
}

} // namespace

int main(int argc, char **argv) {
    const QStringList arguments = words(argc, argv);
    app::Invocation invocation = app::parseInvocation(arguments, programDir(argv[0]));
    if (invocation.command.isEmpty() && invocation.problem.isEmpty() && !invocation.help)
        return app::runWindows(argc, argv, invocation.dataDir);

    // A command that draws pages needs Qt's fonts, which come with a GUI application; it draws
    // into a file, off screen, so it runs where there is no display at all.
    std::unique_ptr<QCoreApplication> application;
    if (app::commandDrawsPages(invocation)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    common::installChineseTranslations(*application);
    // Again, now that Qt's own words (in an error) are Chinese.
    invocation = app::parseInvocation(arguments, programDir(argv[0]));
    if (!invocation.problem.isEmpty()) {
        QTextStream(stderr) << invocation.problem << '\n' << app::programHelp();
        return app::kUsage;
    }
    if (invocation.help) {
        QTextStream(stdout) << app::programHelp();
        return app::kDone;
    }
    return app::runCommand(invocation);
}
