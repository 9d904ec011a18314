// Times, over a large synthetic store, the customer statement of its largest contract and the
// summaries of all its open contracts, each against the floor of the database itself: the same
// rows read through its C interface, in the same run. The store is a file, or with --postgresql
// a database of a throwaway PostgreSQL server started for the run.

#include "fixtures/throwawaypostgres.h"
#include "settle/core/openstatement.h"
#include "statementbench.h"
#include "store/database.h"
#include "summarybench.h"
#include "syntheticstore.h"
#include "timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The benchmark fails above these ratios to the floor (the targets are lower: 2x for a statement
// with its write, 3x for the whole command and for a summary), leaving room for a noisy machine.
constexpr double kStatementLimit = 4.0;
constexpr double kSummaryLimit = 5.0;

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    ThrowawayPostgres server;
    store::Address address;
    if (app.arguments().contains(QStringLiteral("--postgresql"))) {
        if (const QString why = server.start(); !why.isEmpty()) {
            out << QStringLiteral("no PostgreSQL server for the bench: %1\n").arg(why);
            return 1;
        }
        QString problem;
        address = *store::Address::parse(server.createDatabase(QStringLiteral("bench")), &problem);
        out << QStringLiteral("store: PostgreSQL, floor: libpq\n");
    } else {
        out << QStringLiteral("store: SQLite file, floor: SQLite's C interface\n");
    }
    store::Database db(dir.path(), store::Database::Mode::Open, address);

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

    const StatementRatios statements = benchmarkStatements(db, largest, out);
    const double slowestSummary = benchmarkSummaries(db, out);
    const auto verdict = [&](const QString &what, double ratio, double limit) {
        out << QStringLiteral("slowest %1: %2x floor (limit %3x): %4\n")
                   .arg(what)
                   .arg(ratio, 0, 'f', 2)
                   .arg(limit, 0, 'f', 0)
                   .arg(ratio <= limit ? QStringLiteral("ok") : QStringLiteral("TOO SLOW"));
        return ratio <= limit;
    };
    const bool statementOk =
        verdict(QStringLiteral("statement with its write"), statements.statement, kStatementLimit);
    const bool commandOk =
        verdict(QStringLiteral("statement command"), statements.command, kStatementLimit);
    const bool summariesOk = verdict(QStringLiteral("summary"), slowestSummary, kSummaryLimit);
    return statementOk && commandOk && summariesOk ? 0 : 1;
}
