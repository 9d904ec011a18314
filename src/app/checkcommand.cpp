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
    const QList<store::Finding> found = store::checkStore(db);
    if (found.isEmpty()) {
        out << QStringLiteral("没有发现问题 (no problems found)") << Qt::endl;
        return kDone;
    }
    for (const QString &line : store::findingLines(found))
        out << line << Qt::endl;
    return kRefused;
}

} // namespace app
