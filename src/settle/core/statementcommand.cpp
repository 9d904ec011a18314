/*
 * Parses the words after `statement` and then does what the chooser does: it finds the open
 * contract, builds the run request from the arguments and the stored method, and stops on a
 * refusal. It then refreshes prices, runs the statement and writes the shown table as CSV. Every
 * failure, including a store::Error thrown on the way, goes to err with exit status 1.
 */
#include "settle/core/statementcommand.h"

#include "settle/core/csv.h"
#include "settle/core/openstatement.h"
#include "settle/core/statementrun.h"
#include "store/database.h"

#include <optional>
#include <variant>

namespace settle {
namespace {

const QString kUsage = QStringLiteral("用法: rental [--data-dir 目录] statement 合同号 --to "
                                      "yyyy-MM-dd [--from yyyy-MM-dd] [--method 0|1|2]");

struct StatementArguments {
    QString contract;
    QDate to;
    std::optional<QDate> from;
    std::optional<Method> method;
};

// The parsed command line, or the text that says what is wrong with it.
std::variant<StatementArguments, QString> parse(const QStringList &arguments) {
    StatementArguments line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &word = arguments[i];
        if (!word.startsWith(QStringLiteral("--"))) {
            if (!line.contract.isEmpty())
                return kUsage;
            line.contract = word;
            continue;
        }
        if (i + 1 == arguments.size())
            return kUsage;
        const QString &value = arguments[++i];
        if (word == QStringLiteral("--method")) {
            bool ok = false;
            // Both a value that is not a number and a code for which methodFromCode gives no
            // method are refused.
            line.method = methodFromCode(value.toInt(&ok));
            if (!ok || !line.method)
                return QStringLiteral("计算方法只能是 0、1 或 2: ") + value;
            continue;
        }
        if (word != QStringLiteral("--to") && word != QStringLiteral("--from"))
            return kUsage;
        const QDate date = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            return QStringLiteral("日期无效: ") + value;
        if (word == QStringLiteral("--to"))
            line.to = date;
        else
            line.from = date;
    }
    // Only the contract number and --to are required.
    if (line.contract.isEmpty() || !line.to.isValid())
        return kUsage;
    return line;
}

} // namespace

int runStatementCommand(store::Database &db, const QStringList &arguments, QTextStream &out,
                        QTextStream &err) {
    const auto parsed = parse(arguments);
    if (const QString *problem = std::get_if<QString>(&parsed)) {
        err << *problem << Qt::endl;
        return 1;
    }
    const StatementArguments &line = std::get<StatementArguments>(parsed);
    try {
        const std::optional<Contract> contract = findOpenContract(db, line.contract);
        if (!contract) {
            err << kNoContract << Qt::endl;
            return 1;
        }
        StatementRequest request;
        request.contract = contract->number;
        request.method = line.method.value_or(storedMethod(db));
        // Without --from, the statement starts on the contract's first day and is not a date-range
        // statement. With --from, dateRange makes it one.
        request.start = line.from.value_or(contract->begin);
        request.cutOff = line.to;
        request.dateRange = line.from.has_value();
        if (const auto refusal =
                statementRefusal(db, *contract, request.start, request.cutOff, request.dateRange)) {
            err << *refusal << Qt::endl;
            return 1;
        }
        // Prices are refreshed only after the refusal checks pass, so a refused command never
        // reaches the refresh.
        refreshPrices(db, *contract);
        const StatementResult result = runStatement(db, request);
        writeWorkTableCsv(db, result.shownTable, out);
        out.flush();
        return 0;
    } catch (const store::Error &error) {
        err << error.message() << Qt::endl;
        return 1;
    }
}

} // namespace settle
