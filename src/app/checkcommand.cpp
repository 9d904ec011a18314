/*
 * Implements the check command. It takes no arguments and opens the store in Inspect mode. It
 * warns when an unfinished write will be undone, then prints one line per finding from checkStore.
 * An empty result gives kDone; any finding gives kRefused.
 */
#include "app/checkcommand.h"

#include "store/storecheck.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace app {

QString CheckCommand::description() const {
    return QStringLiteral("检查数据库，列出损坏或无法读取的数据 / check the store and list what is "
                          "damaged or unreadable");
}

QString CheckCommand::accept(const QCommandLineParser &parser) {
    return parser.positionalArguments().isEmpty()
               ? QString()
               : QStringLiteral("check 不带参数 (check takes no arguments)");
}

int CheckCommand::run(store::Database &db, QTextStream &out, QTextStream &) {
    // The notice comes before the findings because they describe the store as it will be after
    // that undo.
    if (db.undidUnfinishedWrite())
        out << QStringLiteral(
                   "数据库有一次没有写完的改动（程序曾被中断），下次打开时会被撤销；以下是"
                   "撤销以后的检查结果。 (an unfinished write is undone at the next "
                   "open; checked as it will be then)")
            << Qt::endl;
    const QList<store::Finding> found = store::checkStore(db);
    if (found.isEmpty()) {
        out << QStringLiteral("没有发现问题 (no problems found)") << Qt::endl;
        return kDone;
    }
    // findingLines decides the wording; this loop only writes each line.
    for (const QString &line : store::findingLines(found))
        out << line << Qt::endl;
    return kRefused;
}

} // namespace app
