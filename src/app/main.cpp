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
    const app::Invocation invocation = app::parseInvocation(words(argc, argv), programDir(argv[0]));
    if (!invocation.problem.isEmpty()) {
        QTextStream(stderr) << invocation.problem << '\n' << app::programHelp();
        return app::kUsage;
    }
    if (invocation.help) {
        QTextStream(stdout) << app::programHelp();
        return app::kDone;
    }
    if (invocation.command.isEmpty())
        return app::runWindows(argc, argv, invocation.dataDir);
    QCoreApplication application(argc, argv);
    common::installChineseTranslations(application);
    return app::runCommand(invocation);
}
