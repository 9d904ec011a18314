/*
 * Registers and dispatches the headless commands. prepare finds a command by its first word,
 * parses its options and returns it, or returns the exit status it already reached. runCommand
 * checks the data folder, runs the command's prepare, handles the folder lock and leftovers, opens
 * the store and hands over to execute. execute may upgrade the schema in one transaction and
 * commits only when the command reports kDone. runCommandOn runs the same parsing on a store that
 * is already open, without an upgrade.
 */
#include "app/commands.h"

#include "app/archivecommands.h"
#include "app/checkcommand.h"
#include "app/connectcommand.h"
#include "app/copystorecommand.h"
#include "app/exportcommand.h"
#include "app/importtablescommand.h"
#include "app/initcommand.h"
#include "app/printstatementcommand.h"
#include "app/statementcommand.h"
#include "app/stockcommand.h"
#include "app/summarycommand.h"
#include "backup/core/restorebackup.h"
#include "common/core/session.h"
#include "common/core/storeerror.h"
#include "store/database.h"
#include "store/datafolder.h"
#include "store/upgrade.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <memory>
#include <optional>
#include <vector>

namespace app {

// The default for a command that cannot work without its store: print the reason and refuse.
int Command::runWithoutStore(const QString &, const store::Error &why, QTextStream &,
                             QTextStream &err) {
    err << why.message() << Qt::endl;
    return kRefused;
}

namespace {

// Every headless command; a new one is added here with one line.
std::vector<std::unique_ptr<Command>> allCommands() {
    // Each call builds fresh instances, because accept stores parsed state in the object and
    // prepare moves the chosen one out. The order here is also the order of the help list.
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<InitCommand>());
    commands.push_back(std::make_unique<CheckCommand>());
    commands.push_back(std::make_unique<StatementCommand>());
    commands.push_back(std::make_unique<PrintStatementCommand>());
    commands.push_back(std::make_unique<BackupCommand>());
    commands.push_back(std::make_unique<RestoreCommand>());
    commands.push_back(std::make_unique<SummaryCommand>());
    commands.push_back(std::make_unique<StockCommand>());
    commands.push_back(std::make_unique<ImportTablesCommand>());
    commands.push_back(std::make_unique<ExportCommand>());
    commands.push_back(std::make_unique<ConnectCommand>());
    commands.push_back(std::make_unique<CopyStoreCommand>());
    return commands;
}

const QString kExitStatuses =
    QStringLiteral("退出状态 / exit status: 0 完成 (done), 1 拒绝，原因见标准错误输出 (refused, "
                   "message on stderr), 2 用法错误 (usage error)");

} // namespace

QString programHelp() {
    QString text = QStringLiteral(
        "用法 / usage: rental [--data-dir 目录] [--store 地址] [命令 [参数和选项]]\n"
        "不带命令时启动窗口程序 / without a command the windows start.\n\n"
        "选项 / options:\n"
        "  --data-dir 目录   数据文件夹，默认为程序所在的文件夹（其中已有数据时）或\n"
        "                    ~/.local/share/rental / the data folder, by default the program's\n"
        "                    own when it holds a store, otherwise ~/.local/share/rental\n"
        "  --store 地址      使用数据库服务器上的数据，地址如 postgresql://用户名@服务器/数据库名\n"
        "                    （不给出时使用 connect 记下的地址，或数据文件夹中的数据库文件）/\n"
        "                    a store on a PostgreSQL server (without it: the address `connect`\n"
        "                    kept, or the data folder's store file)\n"
        "  --version         显示版本 / show the version\n"
        "  -h, --help        显示本帮助 / show this help\n\n"
        "命令 / commands (rental 命令 --help 显示命令的帮助 / shows a command's help):\n");
    // Names are left-justified in a field ten wide, so the descriptions line up.
    for (const auto &command : allCommands())
        text += QStringLiteral("  %1  %2\n").arg(command->name(), -10).arg(command->description());
    return text + u'\n' + kExitStatuses + u'\n';
}

// No command, or a name nobody declares, gives false.
bool commandDrawsPages(const Invocation &invocation) {
    if (invocation.command.isEmpty())
        return false;
    for (const auto &command : allCommands())
        if (command->name() == invocation.command.constFirst())
            return command->drawsPages();
    return false;
}

namespace {

// A command ready to run, or the exit status it already came to (help shown, usage error).
struct Prepared {
    std::unique_ptr<Command> command;
    int status = kDone;
};

// Finds the command of the words (its name first) and takes in its arguments and options.
Prepared prepare(const QStringList &words, QTextStream &out, QTextStream &err) {
    // words must not be empty; both callers pass a name first.
    const QString name = words.constFirst();
    std::unique_ptr<Command> command;
    // The last command with a matching name wins; with distinct names at most one matches.
    for (auto &candidate : allCommands())
        if (candidate->name() == name)
            command = std::move(candidate);
    if (!command) {
        err << QStringLiteral("不认识的命令 (unknown command): %1").arg(name) << Qt::endl;
        err << programHelp();
        return {nullptr, kUsage};
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(command->description() + u'\n' + kExitStatuses);
    parser.addHelpOption();
    command->declare(parser);
    QStringList arguments = words;
    // QCommandLineParser treats the first argument as the program's name and never as an option,
    // so the command's name takes that place.
    arguments.first() = QStringLiteral("rental ") + name;
    const bool parsed = parser.parse(arguments);
    // Qt writes the program's path into the usage line; the command's own words read better.
    const QStringList program = QCoreApplication::arguments();
    QString help = parser.helpText();
    if (!program.isEmpty())
        help.replace(program.constFirst(), QStringLiteral("rental ") + name);
    // Help is shown only when parsing succeeded; a parse error reports the error, with the help
    // under it, even if --help was given.
    if (parsed && parser.isSet(QStringLiteral("help"))) {
        out << help;
        return {nullptr, kDone};
    }
    // accept runs only on words the parser took; otherwise the parser's own error text is the
    // problem.
    const QString problem = parsed ? command->accept(parser) : parser.errorText();
    if (!problem.isEmpty()) {
        err << problem << Qt::endl << help;
        return {nullptr, kUsage};
    }
    return {std::move(command), kDone};
}

// With `upgrade`, the store is brought up to the current columns first, in the transaction the
// command runs in, which a refusal undoes.
int execute(Command &command, store::Database &db, QTextStream &out, QTextStream &err,
            bool upgrade) {
    try {
        // Without an upgrade no transaction is opened, and the command runs outside one.
        std::optional<store::Transaction> whole;
        if (upgrade) {
            whole.emplace(db);
            store::upgradeSchema(db);
        }
        const int status = command.run(db, out, err);
        // Any status other than kDone, or a thrown store::Error, leaves the transaction
        // uncommitted.
        if (whole && status == kDone)
            whole->commit();
        out.flush();
        return status;
    } catch (const store::Error &error) {
        // A store error from the upgrade or from the command becomes kRefused, with the command's
        // name in the message.
        err << common::storeErrorText(QStringLiteral("执行命令 %1 ").arg(command.name()), error)
            << Qt::endl;
        return kRefused;
    }
}

} // namespace

int runCommand(const Invocation &invocation) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Parsing comes before the data folder is checked, so help and usage errors work without a
    // folder.
    const Prepared prepared = prepare(invocation.command, out, err);
    if (!prepared.command)
        return prepared.status;
    // A mistyped folder would otherwise become a new, empty store.
    if (!QFileInfo(invocation.dataDir).isDir()) {
        err << QStringLiteral("数据文件夹不存在 (no such data folder): %1")
                   .arg(QDir::toNativeSeparators(invocation.dataDir))
            << Qt::endl;
        return kUsage;
    }
    Command &command = *prepared.command;
    common::Session::actForFolderOwner();
    // A refusal here happens before any store is opened or created.
    if (const int status = command.prepare(out, err); status != kDone)
        return status;
    // Such commands receive only the folder's path.
    if (!command.opensStore())
        return command.runUnopened(invocation.dataDir, out, err);
    QString problem;
    // An address that cannot be resolved is refused before the folder lock is taken.
    const std::optional<store::Address> address = storeAddress(invocation, &problem);
    if (!address) {
        err << problem << Qt::endl;
        return kRefused;
    }
    const bool inspects = command.storeMode() == store::Database::Mode::Inspect;
    // What a program that died left in the folder is brought to an end first, by whoever may hold
    // the folder; the check only reads.
    store::FolderLock lock(invocation.dataDir);
    // A command that needs the folder to itself keeps the lock until it returns and always tidies
    // leftovers first.
    if (command.holdsFolder()) {
        if (!lock.tryTake()) {
            err << QStringLiteral(
                       "另一个 rental 程序（窗口程序或另一次恢复）正在使用数据文件夹 %1，"
                       "现在不能恢复数据：请先退出窗口程序，再运行 %2。 (the windows "
                       "or another restore are using this data folder; close them "
                       "first)")
                       .arg(QDir::toNativeSeparators(QDir(invocation.dataDir).absolutePath()),
                            command.name())
                << Qt::endl;
            return kRefused;
        }
        backup::tidyDataFolder(invocation.dataDir);
    } else if (!inspects && backup::hasLeftovers(invocation.dataDir) && lock.tryTake()) {
        backup::tidyDataFolder(invocation.dataDir);
        lock.release();
    }
    std::unique_ptr<store::Database> db;
    try {
        db = std::make_unique<store::Database>(invocation.dataDir, command.storeMode(), *address);
    } catch (const store::Error &error) {
        // What a command does without a store it does to the data folder's file.
        if (error.kind() == store::Error::Kind::Unusable && !address->isServer())
            return command.runWithoutStore(invocation.dataDir, error, out, err);
        err << common::storeErrorText(QStringLiteral("打开数据库"), error) << Qt::endl;
        return kRefused;
    }
    // A store written before the later columns gains them here, as the windows' login does.
    return execute(command, *db, out, err, !inspects && !command.worksOnFiles());
}

int runCommandOn(store::Database &db, const QStringList &words, QTextStream &out,
                 QTextStream &err) {
    // There is no data-folder check, lock or upgrade here: the command runs on the caller's store
    // as it is, as the statement window benchmark uses it.
    const Prepared prepared = prepare(words, out, err);
    if (!prepared.command)
        return prepared.status;
    if (const int status = prepared.command->prepare(out, err); status != kDone)
        return status;
    return execute(*prepared.command, db, out, err, false);
}

} // namespace app
