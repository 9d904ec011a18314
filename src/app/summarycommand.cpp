/*
 * Implements the summary command over the shared summary options. accept only parses and checks
 * the words. run first completes the request against the store, then runs the summary and writes
 * its lines as CSV.
 */
#include "app/summarycommand.h"

#include "app/summaryoptions.h"
#include "common/core/csv.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace app {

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
    parser.addOptions(summaryOptions());
}

QString SummaryCommand::accept(const QCommandLineParser &parser) {
    return acceptSummaryRequest(parser, parser.positionalArguments(), m_request);
}

int SummaryCommand::run(store::Database &db, QTextStream &out, QTextStream &err) {
    // Completion must come before runSummary: it fills in the open contracts and the stored
    // method, and it refuses a --material the catalogue does not hold.
    if (const QString refusal = completeSummaryRequest(db, m_request); !refusal.isEmpty()) {
        err << refusal << Qt::endl;
        return kRefused;
    }
    const settle::TableLines lines = *settle::runSummary(db, m_request);
    out << common::csvText(lines.columns, lines.lines);
    return kDone;
}

} // namespace app
