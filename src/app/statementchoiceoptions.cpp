/*
 * Holds the command-line parsing shared by the commands and exports that open a statement: the
 * contract word with --to and --from, and the --format option. The accept functions write into
 * objects the caller owns. Each returns empty text on success or a bilingual message describing
 * the first problem.
 */
#include "app/statementchoiceoptions.h"

#include "app/dateoption.h"

#include <QCommandLineParser>

namespace app {

QList<QCommandLineOption> statementChoiceOptions() {
    return {dateOption(QStringLiteral("to"), QStringLiteral("截止日期 / cut-off date")),
            dateOption(QStringLiteral("from"),
                       QStringLiteral("开始日期：按日期范围统计 / start date of a "
                                      "date-range statement"))};
}

void declareStatementChoice(QCommandLineParser &parser) {
    parser.addPositionalArgument(QStringLiteral("合同号"),
                                 QStringLiteral("合同号 / contract number"));
    parser.addOptions(statementChoiceOptions());
}

QString acceptStatementChoice(const QCommandLineParser &parser, const QStringList &words,
                              settle::StatementChoice &choice) {
    QString problem;
    // Exactly one word, the contract number, is required; none or several are refused before any
    // option is read.
    if (words.size() != 1)
        return QStringLiteral("需要一个合同号 (one contract number is needed)");
    choice.contract = words.constFirst();
    // Both dates are read before problem is checked. An invalid cutOff that leaves problem empty
    // is then reported as a missing --to.
    choice.cutOff = dateIn(parser, QStringLiteral("to"), &problem);
    choice.start = dateIn(parser, QStringLiteral("from"), &problem);
    // dateRange follows whether --from was given at all, not whether its date turned out valid.
    choice.dateRange = parser.isSet(QStringLiteral("from"));
    if (!problem.isEmpty())
        return problem;
    if (!choice.cutOff.isValid())
        return QStringLiteral("缺少 --to 截止日期 (--to is needed)");
    return {};
}

QCommandLineOption printFormatOption() {
    return QCommandLineOption(
        QStringLiteral("format"),
        QStringLiteral(
            "打印格式，默认为设置中的格式 / print format, the stored one unless given: "
            "0 规格发生量和报停天数, 1 发出数、回收数和累计租金, 2 发出数、回收数和起止日期"),
        QStringLiteral("0|1|2"));
}

QString acceptPrintFormat(const QCommandLineParser &parser,
                          std::optional<settle::PrintFormat> &format) {
    // Without --format, format is left untouched, so the caller's empty optional stays empty.
    if (!parser.isSet(QStringLiteral("format")))
        return {};
    const QString code = parser.value(QStringLiteral("format"));
    bool number = false;
    const int value = code.toInt(&number);
    // toInt fails on text that is not a number, and the range 0..2 matches the three formats in
    // the option's help. For example, "3" or "x" is refused with the given text quoted.
    if (!number || value < 0 || value > 2)
        return QStringLiteral("打印格式只能是 0、1 或 2 (the format is 0, 1 or 2): ") + code;
    format = settle::PrintFormat(value);
    return {};
}

} // namespace app
