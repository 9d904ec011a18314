#include "app/commands.h"

#include "app/checkcommand.h"
#include "app/initcommand.h"
#include "app/statementcommand.h"
#include "app/stockcommand.h"
#include "app/summarycommand.h"
#include "common/core/storeerror.h"
#include "store/database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <memory>
#include <vector>

namespace app {
namespace {

// Every headless command; a new one is added here with one line.
std::vector<std::unique_ptr<Command>> allCommands() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<InitCommand>());
    commands.push_back(std::make_unique<CheckCommand>());
    commands.push_back(std::make_unique<StatementCommand>());
    commands.push_back(std::make_unique<SummaryCommand>());
    commands.push_back(std::make_unique<StockCommand>());
    return commands;
}

const QString kExitStatuses =
    QStringLiteral("退出状态 / exit status: 0 完成 (done), 1 拒绝，原因见标准错误输出 (refused, "
                   "message on stderr), 2 用法错误 (usage error)");

} // namespace

QString programHelp() {
    QString text = QStringLiteral(
        "用法 / usage: rental [--data-dir 目录] [命令 [参数和选项]]\n"
        "不带命令时启动窗口程序 / without a command the windows start.\n\n"
        "选项 / options:\n"
        "  --data-dir 目录   数据文件夹，默认为程序所在的文件夹 / the data folder, by default "
        "the program's own\n"
        "  -h, --help        显示本帮助 / show this help\n\n"
        "命令 / commands (rental 命令 --help 显示命令的帮助 / shows a command's help):\n");
    for (const auto &command : allCommands())
        text += QStringLiteral("  %1  %2\n").arg(command->name(), -10).arg(command->description());
    return text + u'\n' + kExitStatuses + u'\n';
}

int runCommand(const Invocation &invocation) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString name = invocation.command.constFirst();
    std::unique_ptr<Command> command;
    for (auto &candidate : allCommands())
        if (candidate->name() == name)
            command = std::move(candidate);
    if (!command) {
        err << QStringLiteral("不认识的命令 (unknown command): %1").arg(name) << Qt::endl;
        err << programHelp();
        return kUsage;
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(command->description() + u'\n' + kExitStatuses);
    parser.addHelpOption();
    command->declare(parser);
    QStringList words = invocation.command;
    words.first() = QStringLiteral("rental ") + name;
    const bool parsed = parser.parse(words);
    // Qt writes the program's path into the usage line; the command's own words read better.
    const QString help = parser.helpText().replace(QCoreApplication::arguments().constFirst(),
                                                   QStringLiteral("rental ") + name);
    if (parsed && parser.isSet(QStringLiteral("help"))) {
        out << help;
        return kDone;
    }
    const QString problem = parsed ? command->accept(parser) : parser.errorText();
    if (!problem.isEmpty()) {
        err << problem << Qt::endl << help;
        return kUsage;
    }
    // A mistyped folder would otherwise become a new, empty store.
    if (!QFileInfo(invocation.dataDir).isDir()) {
        err << QStringLiteral("数据文件夹不存在 (no such data folder): %1")
                   .arg(QDir::toNativeSeparators(invocation.dataDir))
            << Qt::endl;
        return kUsage;
    }
    try {
        store::Database db(invocation.dataDir, command->storeMode());
        const int status = command->run(db, out, err);
        out.flush();
        return status;
    } catch (const store::Error &error) {
        err << common::storeErrorText(QStringLiteral("执行命令 %1 ").arg(name), error) << Qt::endl;
        return kRefused;
    }
}

} // namespace app
