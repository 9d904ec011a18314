/*
 * Times the statement of one contract and the two summaries on one store, each in turns with a raw
 * read of the rows it works from, and compares those times between two stores. The floor lambdas
 * record the row counts as a side effect while pairedMedianMs alternates them with the operation,
 * so the counts are known once each timing ends. compareScales divides the scaled store's times by
 * the base store's and by the growth in rows.
 */
#include "scalebench.h"

#include "rawread.h"
#include "settle/core/contractlist.h"
#include "settle/core/statementrun.h"
#include "settle/core/summary.h"
#include "store/database.h"

ScaleTimes timeAtScale(store::Database &db, const QString &largest, const QString &storeSize,
                       int runs, QTextStream &out) {
    ScaleTimes times{storeSize};
    out << QStringLiteral("on the store of %1:\n").arg(storeSize);
    // statementRows is set only when pairedMedianMs runs this floor, so it is still zero until
    // that timing has run.
    const auto statementFloor = [&] {
        times.statementRows =
            rawRead(db,
                    QStringLiteral("SELECT * FROM czb WHERE numa = ? ORDER BY namea, datea, "
                                   "a8 DESC, a1 DESC"),
                    {largest});
    };
    // The false asks for the whole period rather than a date range.
    const settle::StatementRequest statement{
        largest, settle::Method::LookBack, QDate(2022, 6, 1), QDate(2024, 12, 31), false, {}};
    times.statement = pairedMedianMs(
        statementFloor, [&] { settle::runStatement(db, statement); }, runs);
    report(out, QStringLiteral("  statement of %1 rows").arg(times.statementRows), times.statement);

    // Listed once, outside the timings, and shared by both summary requests.
    const QList<master::Contract> open = settle::listContracts(db, settle::ContractScope::Open);
    const auto summaryFloor = [&] {
        times.openMovements = rawRead(
            db, QStringLiteral(
                    "SELECT * FROM czb WHERE numa IN (SELECT numa FROM sp2 WHERE jz = '否')"));
    };
    // Each tuple carries a pointer to the field it fills, so one loop body serves both summaries.
    for (const auto &[kind, result, name] :
         {std::tuple{settle::SummaryKind::Distribution, &times.distribution,
                     QStringLiteral("distribution summary")},
          std::tuple{settle::SummaryKind::Fees, &times.fees, QStringLiteral("fee summary")}}) {
        const settle::SummaryRequest request{
            kind, open, QDate(2024, 12, 31), settle::storedMethod(db), {}};
        *result = pairedMedianMs(
            summaryFloor, [&] { settle::runSummary(db, request); }, runs);
        report(out, QStringLiteral("  %1 of %2 movements").arg(name).arg(times.openMovements),
               *result);
    }
    return times;
}

void compareScales(const ScaleTimes &base, const ScaleTimes &scaled, QTextStream &out) {
    const auto grew = [&](const QString &what, const PairedTimes &before, const PairedTimes &after,
                          double rowGrowth) {
        // The name is left-aligned in 44 characters. If a time goes from 100 to 300 ms while the
        // rows double, the time grew 3.00x, for 1.50x per row; 1.00 per row means the time grew in
        // step with the rows.
        out << QStringLiteral("%1 grew %2x (its floor %3x) for %4x the rows: %5x per row\n")
                   .arg(what, -44)
                   .arg(after.ms / before.ms, 0, 'f', 2)
                   .arg(after.floorMs / before.floorMs, 0, 'f', 2)
                   .arg(rowGrowth, 0, 'f', 2)
                   .arg(after.ms / before.ms / rowGrowth, 0, 'f', 2);
    };
    grew(QStringLiteral("statement (its own contract's rows)"), base.statement, scaled.statement,
         double(scaled.statementRows) / base.statementRows);
    // Both summaries share one growth factor because both are measured against the same read of
    // open movements.
    const double movements = double(scaled.openMovements) / base.openMovements;
    grew(QStringLiteral("distribution summary (open movements)"), base.distribution,
         scaled.distribution, movements);
    grew(QStringLiteral("fee summary (open movements)"), base.fees, scaled.fees, movements);
}
