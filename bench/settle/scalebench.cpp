#include "scalebench.h"

#include "rawread.h"
#include "settle/core/contractlist.h"
#include "settle/core/statementrun.h"
#include "settle/core/summary.h"
#include "store/database.h"

ScaleTimes timeAtScale(store::Database &db, const QString &largest, const QString &storeSize,
                       int runs, QTextStream &out) {
    ScaleTimes times{storeSize};
    const auto statementFloor = [&] {
        times.statementRows =
            rawRead(db,
                    QStringLiteral("SELECT * FROM czb WHERE numa = ? ORDER BY namea, datea, "
                                   "a8 DESC, a1 DESC"),
                    {largest});
    };
    const settle::StatementRequest statement{
        largest, settle::Method::LookBack, QDate(2022, 6, 1), QDate(2024, 12, 31), false, {}};
    times.statement = pairedMedianMs(
        statementFloor, [&] { settle::runStatement(db, statement); }, runs);
    report(out, QStringLiteral("%1: statement of %2 rows").arg(storeSize).arg(times.statementRows),
           times.statement);

    const QList<master::Contract> open = settle::listContracts(db, settle::ContractScope::Open);
    const auto summaryFloor = [&] {
        times.openMovements = rawRead(
            db, QStringLiteral(
                    "SELECT * FROM czb WHERE numa IN (SELECT numa FROM sp2 WHERE jz = '否')"));
    };
    for (const auto &[kind, result, name] :
         {std::tuple{settle::SummaryKind::Distribution, &times.distribution,
                     QStringLiteral("distribution summary")},
          std::tuple{settle::SummaryKind::Fees, &times.fees, QStringLiteral("fee summary")}}) {
        const settle::SummaryRequest request{
            kind, open, QDate(2024, 12, 31), settle::storedMethod(db), {}};
        *result = pairedMedianMs(
            summaryFloor, [&] { settle::runSummary(db, request); }, runs);
        report(
            out,
            QStringLiteral("%1: %2 of %3 movements").arg(storeSize, name).arg(times.openMovements),
            *result);
    }
    return times;
}

void compareScales(const ScaleTimes &base, const ScaleTimes &scaled, QTextStream &out) {
    const auto grew = [&](const QString &what, double timeGrowth, double rowGrowth) {
        out << QStringLiteral("%1 grew %2x for %3x the rows: %4x per row\n")
                   .arg(what, -50)
                   .arg(timeGrowth, 0, 'f', 2)
                   .arg(rowGrowth, 0, 'f', 2)
                   .arg(timeGrowth / rowGrowth, 0, 'f', 2);
    };
    grew(QStringLiteral("statement time (its own contract's rows)"),
         scaled.statement.ms / base.statement.ms,
         double(scaled.statementRows) / base.statementRows);
    const double movements = double(scaled.openMovements) / base.openMovements;
    grew(QStringLiteral("distribution summary time (open movements)"),
         scaled.distribution.ms / base.distribution.ms, movements);
    grew(QStringLiteral("fee summary time (open movements)"), scaled.fees.ms / base.fees.ms,
         movements);
    out << QStringLiteral("ratios to the floor, %1 then %2: statement %3x, %4x; distribution "
                          "summary %5x, %6x; fee summary %7x, %8x\n")
               .arg(base.store, scaled.store)
               .arg(base.statement.ms / base.statement.floorMs, 0, 'f', 2)
               .arg(scaled.statement.ms / scaled.statement.floorMs, 0, 'f', 2)
               .arg(base.distribution.ms / base.distribution.floorMs, 0, 'f', 2)
               .arg(scaled.distribution.ms / scaled.distribution.floorMs, 0, 'f', 2)
               .arg(base.fees.ms / base.fees.floorMs, 0, 'f', 2)
               .arg(scaled.fees.ms / scaled.fees.floorMs, 0, 'f', 2);
}
