/*
 * Times the two summaries of all open contracts, the customer balance and the stock statistics,
 * each in turns with a raw read of every movement of the open contracts, and prints one line for
 * each. Only the two summaries' ratios count toward the slowest ratio returned.
 */
#include "summarybench.h"

#include "rawread.h"
#include "settle/core/contractlist.h"
#include "settle/core/customerbalance.h"
#include "settle/core/stock.h"
#include "settle/core/summary.h"
#include "store/database.h"
#include "timing.h"

double benchmarkSummaries(store::Database &db, QTextStream &out) {
    const QList<master::Contract> open = settle::listContracts(db, settle::ContractScope::Open);
    qint64 rows = 0;
    const auto floor = [&] {
        rows = rawRead(
            db, QStringLiteral(
                    "SELECT * FROM czb WHERE numa IN (SELECT numa FROM sp2 WHERE jz = '否')"));
    };
    // Each operation is timed against the floor measured in turns with it.
    const auto timed = [&](const QString &operation, const std::function<void()> &run) {
        const PairedTimes times = pairedMedianMs(floor, run);
        report(out, operation, times);
        return times.ms / times.floorMs;
    };
    // An untimed run, so the row count is known for the heading line before any timing.
    floor();
    out << QStringLiteral("floor: C read of all %1 movements of the open contracts\n").arg(rows);

    double slowest = 0;
    for (const auto &[kind, name] :
         {std::pair{settle::SummaryKind::Distribution, QStringLiteral("distribution summary")},
          std::pair{settle::SummaryKind::Fees, QStringLiteral("fee summary")}}) {
        const settle::SummaryRequest request{
            kind, open, QDate(2024, 12, 31), settle::storedMethod(db), {}};
        // slowest starts at 0 and keeps the larger of the two summaries' ratios.
        slowest =
            std::max(slowest, timed(QStringLiteral("%1 of %2 contracts").arg(name).arg(open.size()),
                                    [&] { settle::runSummary(db, request); }));
    }
    // The ratios of the balance and the stock are discarded: they are printed but do not count
    // toward the result.
    timed(QStringLiteral("customer balance"),
          [&] { settle::runCustomerBalance(db, open, settle::BalanceOrder::Customer); });
    timed(QStringLiteral("stock"), [&] { settle::runStockStatistics(db); });
    return slowest;
}
