#include "app/command.h"
#include "app/commands.h"
#include "app/datafolder.h"
#include "app/windows.h"
#include "common/core/translations.h"
#include "common/core/version.h"

#include <QCoreApplication>
#include <QDir>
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

// The default data folder is made on the first start; a folder named by --data-dir is not, since
// a mistyped name would otherwise become a new, empty store.
void makeDefaultDataDir(const app::Invocation &invocation) {
    if (!invocation.dataDirGiven)
        QDir().mkpath(invocation.dataDir);
}

} // namespace

int main(int argc, char **argv) {
    // The per-user data folder is found under the program's name.
    QCoreApplication::setApplicationName(QStringLiteral("rental"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(common::kProgramVersion));
    const QStringList arguments = words(argc, argv);
    const QString defaultDataDir =
        app::defaultDataDir(app::programDir(argv[0]), app::userDataDir());
    app::Invocation invocation = app::parseInvocation(arguments, defaultDataDir);
    if (invocation.version && invocation.problem.isEmpty()) {
        QTextStream(stdout) << "rental " << common::kProgramVersion << '\n';
        return app::kDone;
    }
    if (invocation.problem.isEmpty() && !invocation.help) {
        makeDefaultDataDir(invocation);
        if (invocation.command.isEmpty())
            return app::runWindows(argc, argv, invocation);
    }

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
    invocation = app::parseInvocation(arguments, defaultDataDir);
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
