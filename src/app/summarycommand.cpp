#include "app/summarycommand.h"

#include "app/dateoption.h"
#include "common/core/csv.h"
#include "settle/core/catalogue.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace app {
namespace {

const QString kDistribution = QStringLiteral("distribution");
const QString kFees = QStringLiteral("fees");
const QString kMaterial = QStringLiteral("material");

} // namespace

QString SummaryCommand::description() const {
    return QStringLiteral("材料分布表或租赁费结算汇总表，以 CSV 输出 / the distribution or the "
                          "rental-fee summary of the open contracts as CSV");
}

void SummaryCommand::declare(QCommandLineParser &parser) const {
    parser.addPositionalArgument(
        QStringLiteral("汇总"),
        QStringLiteral(
            "distribution 材料分布表 (distribution summary) 或 / or fees 租赁费结算汇总表 "
            "(fee summary)"),
        QStringLiteral("distribution|fees"));
    parser.addOption(dateOption(QStringLiteral("to"), QStringLiteral("截止日期 / cut-off date")));
    parser.addOption(QCommandLineOption(
        kMaterial,
        QStringLiteral("只计这种材料的租金（仅 fees）/ the rent of this material only (fees only)"),
        QStringLiteral("NAME")));
}

QString SummaryCommand::accept(const QCommandLineParser &parser) {
    const QStringList words = parser.positionalArguments();
    if (words.size() != 1 || (words[0] != kDistribution && words[0] != kFees))
        return QStringLiteral("需要 distribution 或 fees (distribution or fees is needed)");
    m_request.kind =
        words[0] == kFees ? settle::SummaryKind::Fees : settle::SummaryKind::Distribution;
    QString problem;
    m_request.cutOff = dateIn(parser, QStringLiteral("to"), &problem);
    if (!problem.isEmpty())
        return problem;
    if (!m_request.cutOff.isValid())
        return QStringLiteral("缺少 --to 截止日期 (--to is needed)");
    if (parser.isSet(kMaterial)) {
        if (m_request.kind != settle::SummaryKind::Fees)
            return QStringLiteral("--material 只用于 fees (--material goes with fees only)");
        m_request.material = {true, parser.value(kMaterial)};
    }
    return {};
}

int SummaryCommand::run(store::Database &db, QTextStream &out, QTextStream &err) {
    if (m_request.material.single &&
        !settle::catalogueNames(db).contains(m_request.material.name)) {
        err << QStringLiteral("材料名称中没有“%1” (no such material)").arg(m_request.material.name)
            << Qt::endl;
        return kRefused;
    }
    m_request.contracts = settle::listContracts(db, settle::ContractScope::Open);
    m_request.method = settle::storedMethod(db);
    const settle::TableLines lines = *settle::runSummary(db, m_request);
    out << common::csvText(lines.columns, lines.lines);
    return kDone;
}

} // namespace app
