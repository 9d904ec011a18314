#include "app/statementchoiceoptions.h"

#include "app/dateoption.h"

#include <QCommandLineParser>

namespace app {

void declareStatementChoice(QCommandLineParser &parser) {
    parser.addPositionalArgument(QStringLiteral("合同号"),
                                 QStringLiteral("合同号 / contract number"));
    parser.addOption(dateOption(QStringLiteral("to"), QStringLiteral("截止日期 / cut-off date")));
    parser.addOption(dateOption(QStringLiteral("from"),
                                QStringLiteral("开始日期：按日期范围统计 / start date of a "
                                               "date-range statement")));
}

QString acceptStatementChoice(const QCommandLineParser &parser, settle::StatementChoice &choice) {
    QString problem;
    if (parser.positionalArguments().size() != 1)
        return QStringLiteral("需要一个合同号 (one contract number is needed)");
    choice.contract = parser.positionalArguments().constFirst();
    choice.cutOff = dateIn(parser, QStringLiteral("to"), &problem);
    choice.start = dateIn(parser, QStringLiteral("from"), &problem);
    choice.dateRange = parser.isSet(QStringLiteral("from"));
    if (!problem.isEmpty())
        return problem;
    if (!choice.cutOff.isValid())
        return QStringLiteral("缺少 --to 截止日期 (--to is needed)");
    return {};
}

} // namespace app
