#include "app/commands.h"

#include "app/commandline.h"
#include "settle/core/statementcommand.h"
#include "store/database.h"

#include <QTextStream>
#include <cstdio>
#include <functional>
#include <map>

namespace {

using Command =
    std::function<int(store::Database &, const QStringList &, QTextStream &, QTextStream &)>;

// Every headless command shares the windows' logic; this table only names them.
const std::map<QString, Command> &commands() {
    static const std::map<QString, Command> table = {
        // A store that does not exist yet is created by opening it; "init" does only that.
        {QStringLiteral("init"),
         [](store::Database &, const QStringList &, QTextStream &, QTextStream &) { return 0; }},
        {QStringLiteral("statement"), settle::runStatementCommand},
    };
    return table;
}

} // namespace

int runCommand(const CommandLine &line) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto found = commands().find(line.command);
    if (found == commands().end()) {
        err << QStringLiteral("不认识的命令: %1").arg(line.command) << '\n';
        return 2;
    }
    try {
        store::Database db(line.dataDir);
        return found->second(db, line.arguments, out, err);
    } catch (const store::Error &error) {
        err << error.message() << '\n';
        return 1;
    }
}
