/*
 * Builds the export sources for the printed reports. Each class's accept checks the words that
 * follow its own word and keeps what they ask for. Its sheet later runs the same computation as
 * the matching command, builds the print::Report and turns it into a sheet through preparedSheet.
 * Every failure reaches the caller as text in *refusal, with std::nullopt returned.
 * StatementExport and SummaryExport reuse the option parsing of the statement and summary
 * commands, so both paths accept the same words.
 */
#include "app/reportexports.h"

#include "app/statementchoiceoptions.h"
#include "app/summaryoptions.h"
#include "print/core/reportsheet.h"
#include "settle/core/balancereport.h"
#include "settle/core/contractlist.h"
#include "settle/core/statementreport.h"
#include "settle/core/stock.h"
#include "settle/core/stockreport.h"
#include "settle/core/summaryreport.h"

#include <QCommandLineParser>

namespace app {
namespace {

// One constant names the --order option both where BalancesExport declares it and where it reads
// it.
const QString kOrder = QStringLiteral("order");

// The report prepared as it prints, as a sheet; nothing when it cannot be prepared.
std::optional<exporting::Sheet> preparedSheet(print::Report report, const QString &name,
                                              QString *refusal) {
    QString error;
    // prepare lays the report out as printing would. If it fails, its error text is prefixed with
    // the notice and handed back as the refusal, so a report that cannot be laid out yields no
    // sheet at all.
    const auto prepared = report.prepare(&error);
    if (!prepared) {
        *refusal = QStringLiteral("报表无法生成:") + error;
        return std::nullopt;
    }
    return print::reportSheet(*prepared, name);
}

QString noFurtherWords(const QStringList &words) {
    // words starts with the source's own word, so a size of exactly one means nothing followed it.
    // For example, {"stock", "x"} gives the message naming "stock".
    return words.size() == 1 ? QString()
                             : QStringLiteral("%1 之后不带参数 (%1 takes no further words)")
                                   .arg(words.constFirst());
}

} // namespace

StatementExport::StatementExport()
    : ReportExport(QStringLiteral("statement"),
                   QStringLiteral("statement 合同号 --to 截止日期 [--from 开始日期] [--format "
                                  "0|1|2]: 租赁结算单 / a contract's settlement statement")) {}

QList<QCommandLineOption> StatementExport::options() const {
    return statementChoiceOptions() << printFormatOption();
}

QString StatementExport::accept(const QStringList &words, const QCommandLineParser &parser) {
    // words.mid(1) drops the leading "statement", so the contract number must be the only word
    // left, as on the statement command's own command line.
    if (const QString problem = acceptStatementChoice(parser, words.mid(1), m_choice);
        !problem.isEmpty())
        return problem;
    // Reached only when the statement choice was accepted, so a bad --format is reported only
    // after the contract and dates are fine.
    return acceptPrintFormat(parser, m_format);
}

std::optional<exporting::Sheet> StatementExport::sheet(store::Database &db, QString *refusal) {
    const auto opened = settle::openStatement(db, m_choice);
    if (const QString *refused = std::get_if<QString>(&opened)) {
        *refusal = *refused;
        return std::nullopt;
    }
    // The sheet is named after the contract number; for contract A01 it is "结算单 A01".
    return preparedSheet(
        settle::statementReport(db, std::get<settle::OpenedStatement>(opened), m_format),
        QStringLiteral("结算单 ") + m_choice.contract, refusal);
}

SummaryExport::SummaryExport()
    : ReportExport(QStringLiteral("summary"),
                   QStringLiteral("summary distribution|fees --to 截止日期 [--material 材料名称]: "
                                  "材料分布表或租赁费结算汇总表 / the distribution or the fee "
                                  "summary")) {}

QList<QCommandLineOption> SummaryExport::options() const {
    return summaryOptions();
}

QString SummaryExport::accept(const QStringList &words, const QCommandLineParser &parser) {
    return acceptSummaryRequest(parser, words.mid(1), m_request);
}

std::optional<exporting::Sheet> SummaryExport::sheet(store::Database &db, QString *refusal) {
    *refusal = completeSummaryRequest(db, m_request);
    if (!refusal->isEmpty())
        return std::nullopt;
    // runSummary's returned lines are not used here; the report is then built from db with the
    // request's kind, cut-off and material.
    settle::runSummary(db, m_request);
    const bool fees = m_request.kind == settle::SummaryKind::Fees;
    return preparedSheet(
        settle::summaryReport(db, {m_request.kind, m_request.cutOff, m_request.material}),
        fees ? QStringLiteral("租赁费结算汇总表") : QStringLiteral("材料分布表"), refusal);
}

StockExport::StockExport()
    : ReportExport(QStringLiteral("stock"),
                   QStringLiteral("stock: 租赁材料库存表 / the stock of every material")) {}

QString StockExport::accept(const QStringList &words, const QCommandLineParser &) {
    return noFurtherWords(words);
}

std::optional<exporting::Sheet> StockExport::sheet(store::Database &db, QString *refusal) {
    // The stock statistics run first, and their returned lines are dropped; stockReport then
    // builds the report from db.
    settle::runStockStatistics(db);
    return preparedSheet(settle::stockReport(db), QStringLiteral("库存"), refusal);
}

BalancesExport::BalancesExport()
    : ReportExport(QStringLiteral("balances"),
                   QStringLiteral("balances [--order customer|material]: 客户租赁材料结余表 / "
                                  "what each open contract holds of each material")) {}

QList<QCommandLineOption> BalancesExport::options() const {
    return {QCommandLineOption(kOrder,
                               QStringLiteral("排序方式 / order (balances): customer 客户名称, "
                                              "material 材料名称（有小计 / with subtotals）"),
                               QStringLiteral("customer|material"))};
}

QString BalancesExport::accept(const QStringList &words, const QCommandLineParser &parser) {
    if (const QString problem = noFurtherWords(words); !problem.isEmpty())
        return problem;
    const QString order = parser.value(kOrder);
    // An empty value, meaning the option was not given, is allowed. Any word other than the two
    // choices is refused, with that word quoted.
    if (!order.isEmpty() && order != u"customer" && order != u"material")
        return QStringLiteral("排序方式只能是 customer 或 material (the order is customer or "
                              "material): ") +
               order;
    // Anything but "material", including no --order at all, selects the customer order.
    m_order =
        order == u"material" ? settle::BalanceOrder::Material : settle::BalanceOrder::Customer;
    return {};
}

std::optional<exporting::Sheet> BalancesExport::sheet(store::Database &db, QString *refusal) {
    // Balances are counted over the open contracts only, in the chosen order, before balanceReport
    // builds the report from db.
    settle::runCustomerBalance(db, settle::listContracts(db, settle::ContractScope::Open), m_order);
    return preparedSheet(settle::balanceReport(db, m_order), QStringLiteral("客户结余"), refusal);
}

} // namespace app
