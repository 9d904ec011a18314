#include "summarybench.h"

#include "settle/core/contractlist.h"
#include "settle/core/customerbalance.h"
#include "settle/core/stock.h"
#include "settle/core/summary.h"
#include "store/database.h"
#include "timing.h"

#include <sqlite3.h>

namespace {

// The read no summary can beat, on a connection of its own; returns the number of rows.
qint64 rawOpenMovementsRead(const QString &file) {
    sqlite3 *handle = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(handle,
                       "SELECT * FROM czb WHERE numa IN (SELECT numa FROM sp2 WHERE jz = '否')", -1,
                       &statement, nullptr);
    const int columns = sqlite3_column_count(statement);
    qint64 rows = 0;
    qint64 bytes = 0;
    double sum = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int i = 0; i < columns; ++i) {
            if (sqlite3_column_type(statement, i) == SQLITE_TEXT) {
                sqlite3_column_text(statement, i);
                bytes += sqlite3_column_bytes(statement, i);
            } else {
                sum += sqlite3_column_double(statement, i);
            }
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    static volatile qint64 sink; // keeps the reads from being optimised away
    sink = bytes + qint64(sum);
    return rows;
}

} // namespace

double benchmarkSummaries(store::Database &db, QTextStream &out) {
    const QList<settle::ListedContract> open =
        settle::listContracts(db, settle::ContractScope::Open);
    qint64 rows = 0;
    const auto floor = [&] { rows = rawOpenMovementsRead(db.filePath()); };
    // Each operation is timed against the floor measured in turns with it.
    const auto timed = [&](const QString &operation, const std::function<void()> &run) {
        const PairedTimes times = pairedMedianMs(floor, run);
        report(out, QStringLiteral("  raw read of %1 open movements (floor)").arg(rows),
               times.floorMs, times.floorMs);
        report(out, operation, times.ms, times.floorMs);
        return times.ms / times.floorMs;
    };

    double slowest = 0;
    for (const auto &[kind, name] :
         {std::pair{settle::SummaryKind::Distribution, QStringLiteral("distribution summary")},
          std::pair{settle::SummaryKind::Fees, QStringLiteral("fee summary")}}) {
        const settle::SummaryRequest request{
            kind, open, QDate(2024, 12, 31), settle::storedMethod(db), {}};
        slowest =
            std::max(slowest, timed(QStringLiteral("%1 of %2 contracts").arg(name).arg(open.size()),
                                    [&] { settle::runSummary(db, request); }));
    }
    timed(QStringLiteral("customer balance"), [&] { settle::runCustomerBalance(db, open); });
    timed(QStringLiteral("stock"), [&] { settle::runStockStatistics(db); });
    return slowest;
}
