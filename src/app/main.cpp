#include "app/command.h"
#include "app/commands.h"
#include "app/windows.h"
#include "common/core/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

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

    QCoreApplication application(argc, argv);
    common::installChineseTranslations(application);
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
