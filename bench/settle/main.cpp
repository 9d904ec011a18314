// Times one customer statement of the largest contract of a large synthetic store against the
// floor: the raw read of that contract's movements in the statement's order.

#include "common/core/csv.h"
#include "settle/core/openstatement.h"
#include "settle/core/statementrun.h"
#include "settle/core/worktable.h"
#include "store/database.h"
#include "syntheticstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kRuns = 7;
constexpr double kLimit = 5.0; // a statement may take at most this many times the floor

// Median of several runs, in milliseconds.
double median(const std::function<void()> &operation) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        operation();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Every value of every movement of the contract, in the statement's order.
void rawRead(store::Database &db, const QString &contract) {
    QSqlQuery query = db.exec(QStringLiteral("SELECT * FROM czb WHERE numa = ?"
                                             " ORDER BY namea, datea, a8 DESC, a1 DESC"),
                              {contract});
    const int columns = query.record().count();
    QVariant value;
    while (query.next())
        for (int i = 0; i < columns; ++i)
            value = query.value(i);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    store::Database db(dir.path());

    const SyntheticShape shape;
    QElapsedTimer building;
    building.start();
    const QString largest = buildSyntheticStore(db, shape);
    const auto contract = master::findOpenContract(db, largest);
    settle::refreshPrices(db, *contract);
    out << QStringLiteral("synthetic store: %1 contracts, %2 materials, %3 movements (%4 in %5), "
                          "built in %6 s\n")
               .arg(shape.contracts)
               .arg(shape.materials)
               .arg(shape.movements)
               .arg(shape.largestContract)
               .arg(largest)
               .arg(building.elapsed() / 1000.0, 0, 'f', 1);

    const double floor = median([&] { rawRead(db, largest); });
    const auto line = [&](const QString &operation, double ms) {
        out << QStringLiteral("%1 %2 ms %3x floor\n")
                   .arg(operation, -44)
                   .arg(ms, 9, 'f', 2)
                   .arg(ms / floor, 6, 'f', 2);
        out.flush();
    };
    line(QStringLiteral("raw read of the movements (floor)"), floor);

    const QDate cutOff(2024, 12, 31);
    const QDate start(2022, 6, 1);
    double slowest = 0;
    for (settle::Method method :
         {settle::Method::LookBack, settle::Method::LookBackInclusive, settle::Method::LookAhead}) {
        for (bool dateRange : {false, true}) {
            const settle::StatementRequest request{largest, method, start, cutOff, dateRange, {}};
            const double ms = median([&] { settle::runStatement(db, request); });
            slowest = std::max(slowest, ms / floor);
            line(QStringLiteral("statement, method %1%2")
                     .arg(int(method))
                     .arg(dateRange ? QStringLiteral(", date range") : QString()),
                 ms);
        }
    }

    // The whole command besides: the chooser's checks and price refresh scan the movement
    // table as well, and the rows are written out as CSV.
    const settle::StatementChoice choice{largest, {}, cutOff, false, {}};
    line(QStringLiteral("whole statement command (checks, prices, CSV)"), median([&] {
             const auto opened = settle::openStatement(db, choice);
             const auto &rows = std::get<settle::OpenedStatement>(opened).result.rows;
             common::csvText(settle::workColumns(), settle::workRows(rows));
         }));

    out << QStringLiteral("slowest statement: %1x floor (limit %2x): %3\n")
               .arg(slowest, 0, 'f', 2)
               .arg(kLimit, 0, 'f', 0)
               .arg(slowest < kLimit ? QStringLiteral("ok") : QStringLiteral("TOO SLOW"));
    return slowest < kLimit ? 0 : 1;
}
