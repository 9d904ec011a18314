/*
 * Splits the command line into the program's own options and the command's words, and picks which
 * store an invocation works on.
 */
#include "app/invocation.h"

#include <QCommandLineParser>

namespace app {

Invocation parseInvocation(const QStringList &arguments, const QString &defaultDataDir) {
    QCommandLineParser parser;
    // Everything from the command's name on belongs to the command.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), {}, QStringLiteral("DIR"));
    const QCommandLineOption store(QStringLiteral("store"), {}, QStringLiteral("ADDRESS"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version(QStringLiteral("version"), {});
    parser.addOption(dataDir);
    parser.addOption(store);
    parser.addOption(help);
    parser.addOption(version);

    Invocation invocation;
    // Set before parsing, so even an invocation with a parse problem carries a data folder.
    invocation.dataDir = defaultDataDir;
    if (!parser.parse(arguments)) {
        invocation.problem = parser.errorText();
        return invocation;
    }
    invocation.help = parser.isSet(help);
    invocation.version = parser.isSet(version);
    invocation.command = parser.positionalArguments();
    if (parser.isSet(dataDir)) {
        invocation.dataDir = parser.value(dataDir);
        invocation.dataDirGiven = true;
        // A blank value such as --data-dir " " is a problem, though dataDirGiven stays true.
        if (invocation.dataDir.trimmed().isEmpty())
            invocation.problem =
                QStringLiteral("--data-dir 后面缺少数据文件夹 (--data-dir needs a folder)");
    }
    if (parser.isSet(store)) {
        QString problem;
        // Only an address that parses is kept, as its text; storeAddress() parses that text again.
        if (const auto address = store::Address::parse(parser.value(store), &problem))
            invocation.store = address->text();
        else
            invocation.problem = QStringLiteral("--store: ") + problem;
    }
    return invocation;
}

std::optional<store::Address> storeAddress(const Invocation &invocation, QString *problem) {
    // --store takes precedence over the address kept in the data folder.
    if (!invocation.store.isEmpty())
        return store::Address::parse(invocation.store, problem);
    return store::keptAddress(invocation.dataDir, problem);
}

} // namespace app
