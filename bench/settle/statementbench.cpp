/*
 * Times the statement of one contract under three methods, each for the whole period and for a
 * date range. Each is timed both as the core computation with its write and as the full command,
 * in turns with a raw C read of the contract's movements. The worst ratio to that floor of each
 * kind is returned. A read of the same query through Qt's SQL layer is timed first, for comparison
 * only. The floor lambda records the contract's row count as it runs.
 */
#include "statementbench.h"

#include "app/commands.h"
#include "rawread.h"
#include "settle/core/statementrun.h"
#include "store/database.h"
#include "timing.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace {

// Shared by the C floor and the Qt read, so both run exactly the same query.
const char *const kStatementOrder =
    "SELECT * FROM czb WHERE numa = ? ORDER BY namea, datea, a8 DESC, a1 DESC";

// The floor the statements were first measured against: the same read through Qt's SQL layer.
void qtRead(store::Database &db, const QString &contract) {
    // Every column of every row is fetched into a QVariant, so the Qt read does the same work as
    // rawRead.
    QSqlQuery query = db.exec(QString::fromLatin1(kStatementOrder), {contract});
    const int columns = query.record().count();
    QVariant value;
    while (query.next())
        for (int i = 0; i < columns; ++i)
            value = query.value(i);
}

} // namespace

StatementRatios benchmarkStatements(store::Database &db, const QString &contract,
                                    QTextStream &out) {
    qint64 rows = 0;
    const auto floor = [&] {
        rows = rawRead(db, QString::fromLatin1(kStatementOrder), {contract});
    };
    // This is also the floor's first run, so rows is set before it is printed below.
    const PairedTimes qt = pairedMedianMs(floor, [&] { qtRead(db, contract); });
    out << QStringLiteral("floor: C read of the contract's %1 movements in statement order\n")
               .arg(rows);
    report(out, QStringLiteral("Qt read of the same (the old floor)"), qt);

    const QDate cutOff(2024, 12, 31);
    const QDate start(2022, 6, 1);
    // Both ratios start at 0, so the first max takes the first measured ratio.
    StatementRatios slowest;
    for (settle::Method method :
         {settle::Method::LookBack, settle::Method::LookBackInclusive, settle::Method::LookAhead}) {
        for (bool dateRange : {false, true}) {
            // The method is shown as its integer, the same number that is passed to --method
            // below.
            const QString what = QStringLiteral("method %1%2")
                                     .arg(int(method))
                                     .arg(dateRange ? QStringLiteral(", date range") : QString());
            const settle::StatementRequest request{contract, method, start, cutOff, dateRange, {}};
            const PairedTimes computed =
                pairedMedianMs(floor, [&] { settle::runStatement(db, request); });
            report(out, QStringLiteral("statement with its write, ") + what, computed);
            slowest.statement = std::max(slowest.statement, computed.ms / computed.floorMs);

            // The words as a user would type them; --from is added only for a date range.
            QStringList words{"statement", contract,
                              "--to",      cutOff.toString(Qt::ISODate),
                              "--method",  QString::number(int(method))};
            if (dateRange)
                words << "--from" << start.toString(Qt::ISODate);
            QString csv;
            QString errors;
            // csv is cleared and the streams are built inside each run, so every run writes its
            // CSV into an empty string instead of appending to the last one.
            const PairedTimes command = pairedMedianMs(floor, [&] {
                csv.clear();
                QTextStream csvOut(&csv);
                QTextStream errOut(&errors);
                app::runCommandOn(db, words, csvOut, errOut);
            });
            report(out, QStringLiteral("whole statement command, ") + what, command);
            slowest.command = std::max(slowest.command, command.ms / command.floorMs);
        }
    }
    return slowest;
}
