/*
 * Implements the statement command. declare adds the shared statement words and --method, and
 * accept fills m_choice and checks the method code. run opens the statement and writes its result
 * rows to out as CSV.
 */
#include "app/statementcommand.h"

#include "app/statementchoiceoptions.h"
#include "common/core/csv.h"
#include "settle/core/worktable.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace app {

QString StatementCommand::description() const {
    return QStringLiteral("计算合同的租赁结算单，以 CSV 输出 / compute a contract's settlement "
                          "statement and print it as CSV");
}

void StatementCommand::declare(QCommandLineParser &parser) const {
    declareStatementChoice(parser);
    parser.addOption(QCommandLineOption(
        QStringLiteral("method"),
        QStringLiteral("计算方法，默认为设置中的方法 / calculation method, the stored one "
                       "unless given: 0 退租日算1天(不算出租日), 1 退租日算1天(不算退还日), "
                       "2 退租日算2天"),
        QStringLiteral("0|1|2")));
}

QString StatementCommand::accept(const QCommandLineParser &parser) {
    if (const QString problem =
            acceptStatementChoice(parser, parser.positionalArguments(), m_choice);
        !problem.isEmpty())
        return problem;
    if (parser.isSet(QStringLiteral("method"))) {
        bool number = false;
        const int code = parser.value(QStringLiteral("method")).toInt(&number);
        // The method is stored before the check, and the result of methodFromCode is tested as
        // well as the number. A number the function does not map is therefore refused just like
        // non-numeric text; "5" or "abc" both give the error quoting what was given.
        m_choice.method = settle::methodFromCode(code);
        if (!number || !m_choice.method)
            return QStringLiteral("计算方法只能是 0、1 或 2 (the method is 0, 1 or 2): ") +
                   parser.value(QStringLiteral("method"));
    }
    return {};
}

int StatementCommand::run(store::Database &db, QTextStream &out, QTextStream &err) {
    // A refusal from openStatement goes to err, and the command returns kRefused without writing
    // anything to out.
    const auto opened = settle::openStatement(db, m_choice);
    if (const QString *refusal = std::get_if<QString>(&opened)) {
        err << *refusal << Qt::endl;
        return kRefused;
    }
    const auto &statement = std::get<settle::OpenedStatement>(opened);
    out << settle::workCsv(statement.result.rows);
    return kDone;
}

} // namespace app
