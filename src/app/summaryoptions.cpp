/*
 * Builds the summary request shared by the summary command and its export, in two steps.
 * acceptSummaryRequest reads only the command line. completeSummaryRequest then checks the
 * material against the store and adds the contracts and the method, so it needs an open database.
 */
#include "app/summaryoptions.h"

#include "app/dateoption.h"
#include "settle/core/catalogue.h"

#include <QCommandLineParser>

namespace app {
namespace {

const QString kDistribution = QStringLiteral("distribution");
const QString kFees = QStringLiteral("fees");
const QString kMaterial = QStringLiteral("material");

} // namespace

QList<QCommandLineOption> summaryOptions() {
    return {dateOption(QStringLiteral("to"), QStringLiteral("截止日期 / cut-off date")),
            QCommandLineOption(kMaterial,
                               QStringLiteral("只计这种材料的租金（仅 fees）/ the rent of this "
                                              "material only (fees only)"),
                               QStringLiteral("NAME"))};
}

QString acceptSummaryRequest(const QCommandLineParser &parser, const QStringList &words,
                             settle::SummaryRequest &request) {
    // The kind must be exactly one word, "distribution" or "fees"; any other count or word is
    // refused before the options are read.
    if (words.size() != 1 || (words[0] != kDistribution && words[0] != kFees))
        return QStringLiteral("需要 distribution 或 fees (distribution or fees is needed)");
    request.kind =
        words[0] == kFees ? settle::SummaryKind::Fees : settle::SummaryKind::Distribution;
    QString problem;
    request.cutOff = dateIn(parser, QStringLiteral("to"), &problem);
    if (!problem.isEmpty())
        return problem;
    // An invalid cut-off that leaves problem empty from dateIn is reported as a missing --to.
    if (!request.cutOff.isValid())
        return QStringLiteral("缺少 --to 截止日期 (--to is needed)");
    if (parser.isSet(kMaterial)) {
        // --material given with a distribution summary is refused rather than ignored.
        if (request.kind != settle::SummaryKind::Fees)
            return QStringLiteral("--material 只用于 fees (--material goes with fees only)");
        request.material = {true, parser.value(kMaterial)};
    }
    return {};
}

QString completeSummaryRequest(store::Database &db, settle::SummaryRequest &request) {
    // The material is checked only when one was named, and its name must match a catalogue name
    // exactly.
    if (request.material.single && !settle::catalogueNames(db).contains(request.material.name))
        return QStringLiteral("材料名称中没有“%1” (no such material)").arg(request.material.name);
    request.contracts = settle::listContracts(db, settle::ContractScope::Open);
    request.method = settle::storedMethod(db);
    return {};
}

} // namespace app
