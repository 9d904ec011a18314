// Times, over a large synthetic store, the customer statement of its largest contract and the
// summaries of all its open contracts, each against the floor of the database itself: the same
// rows read through its C interface, in the same run. The store is a file, or with --postgresql
// a database of a throwaway PostgreSQL server started for the run. With --scale N a second store
// N times as large (the largest contract as before) times the statement and the summaries again.

#include "common/application.h"
#include "common/core/session.h"
#include "fixtures/throwawaypostgres.h"
#include "scalebench.h"
#include "settle/core/openstatement.h"
#include "statementbench.h"
#include "store/database.h"
#include "summarybench.h"
#include "syntheticstore.h"
#include "timing.h"
#include "windowbench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <memory>

namespace {

// The benchmark fails above these ratios to the floor (the targets are lower: 2x for a statement
// with its write, 3x for the whole command and for a summary, 1.5x the command for the statement
// window), leaving room for a noisy machine.
constexpr double kStatementLimit = 4.0;
constexpr double kSummaryLimit = 5.0;
constexpr double kWindowLimit = 3.0;

// The off-screen platform warns of every window it shows that it has no window manager to
// tell its size hints to; the bench's lines would drown in it.
QtMessageHandler otherMessages = nullptr;

void quietOffScreen(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (otherMessages)
        otherMessages(type, context, message);
    else
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// A synthetic store of its own: a file in a folder of its own, or a database on the server.
struct BenchStore {
    std::unique_ptr<QTemporaryDir> folder = std::make_unique<QTemporaryDir>();
    std::unique_ptr<store::Database> db;
    QString largest;
    QString size;
};

BenchStore buildStore(const SyntheticShape &shape, ThrowawayPostgres *server, const QString &name,
                      QTextStream &out) {
    BenchStore built;
    store::Address address;
    if (server) {
        QString problem;
        address = *store::Address::parse(server->createDatabase(name), &problem);
    }
    built.db = std::make_unique<store::Database>(built.folder->path(), store::Database::Mode::Open,
                                                 address);
    QElapsedTimer building;
    building.start();
    built.largest = buildSyntheticStore(*built.db, shape);
    const auto contract = master::findOpenContract(*built.db, built.largest);
    settle::refreshPrices(*built.db, *contract);
    built.size =
        QStringLiteral("%1 contracts, %2 movements").arg(shape.contracts).arg(shape.movements);
    out << QStringLiteral("synthetic store: %1 contracts, %2 materials, %3 movements (%4 in %5), "
                          "built in %6 s\n")
               .arg(shape.contracts)
               .arg(shape.materials)
               .arg(shape.movements)
               .arg(shape.largestContract)
               .arg(built.largest)
               .arg(building.elapsed() / 1000.0, 0, 'f', 1);
    return built;
}

// The N of --scale N; 1 without it, 0 for a scale that is no whole number from 2 on.
int scaleAsked(const QStringList &arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--scale"));
    if (at < 0)
        return 1;
    bool number = false;
    const int scale = arguments.value(at + 1).toInt(&number);
    return number && scale >= 2 ? scale : 0;
}

} // namespace

int main(int argc, char **argv) {
    // The statement window is timed off screen: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    otherMessages = qInstallMessageHandler(quietOffScreen);
    QApplication app(argc, argv);
    common::setUpApplication(app);
    common::Session::actForFolderOwner();
    QTextStream out(stdout);
    const int scale = scaleAsked(app.arguments());
    if (scale == 0) {
        out << QStringLiteral("usage: settle_bench [--postgresql] [--scale N], N from 2\n");
        return 2;
    }
    ThrowawayPostgres server;
    const bool onServer = app.arguments().contains(QStringLiteral("--postgresql"));
    if (onServer) {
        if (const QString why = server.start(); !why.isEmpty()) {
            out << QStringLiteral("no PostgreSQL server for the bench: %1\n").arg(why);
            return 1;
        }
        out << QStringLiteral("store: PostgreSQL, floor: libpq\n");
    } else {
        out << QStringLiteral("store: SQLite file, floor: SQLite's C interface\n");
    }
    const SyntheticShape shape;
    BenchStore bench =
        buildStore(shape, onServer ? &server : nullptr, QStringLiteral("bench"), out);
    store::Database &db = *bench.db;

    const StatementRatios statements = benchmarkStatements(db, bench.largest, out);
    const double window = benchmarkStatementWindow(db, bench.largest, out);
    const double slowestSummary = benchmarkSummaries(db, out);
    if (scale > 1) {
        // Operations of seconds on the larger store: fewer runs.
        constexpr int kScaledRuns = 5;
        const ScaleTimes base = timeAtScale(db, bench.largest, bench.size, kScaledRuns, out);
        SyntheticShape larger = shape;
        larger.contracts *= scale;
        larger.movements *= scale;
        const BenchStore scaled =
            buildStore(larger, onServer ? &server : nullptr, QStringLiteral("bench_scaled"), out);
        compareScales(base, timeAtScale(*scaled.db, scaled.largest, scaled.size, kScaledRuns, out),
                      out);
    }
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
    const bool windowOk =
        verdict(QStringLiteral("statement window to the command"), window, kWindowLimit);
    const bool summariesOk = verdict(QStringLiteral("summary"), slowestSummary, kSummaryLimit);
    return statementOk && commandOk && windowOk && summariesOk ? 0 : 1;
}
