// Time to prepare the contract list over many rows (both passes, every expression evaluated,
// every page laid out), and the settlement statement of a contract of many movements written as
// PDF, against the floor of cairo drawing the same strings at the same positions in the same
// run; then the peak memory of printing such a statement, each size in a process of its own.

#include "cairofloor.h"
#include "common/sheets/savefile.h"
#include "print/core/pagepainter.h"
#include "print/core/report.h"
#include "print/core/templates.h"
#include "settle/core/openstatement.h"
#include "settle/core/statementreport.h"
#include "store/database.h"
#include "syntheticstore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>

namespace {

constexpr int kRows = 10000;
constexpr int kRuns = 5;

std::unique_ptr<print::Dataset> contracts() {
    QList<QVariantList> rows;
    rows.reserve(kRows);
    for (int i = 1; i <= kRows; ++i)
        rows << QVariantList{QStringLiteral("华建第%1工程公司").arg(i),
                             QStringLiteral("HT%1").arg(i, 5, 10, QChar(u'0')),
                             i % 4 == 0 ? QStringLiteral("是") : QStringLiteral("否"),
                             QStringLiteral("2024-01-01"), QStringLiteral("2024-12-31")};
    return std::make_unique<print::RowsDataset>(QStringList{"khm", "numa", "jz", "begina", "enda"},
                                                rows);
}

int contractList(QTextStream &out) {
    QList<qint64> times;
    int pages = 0;
    for (int run = 0; run < kRuns; ++run) {
        print::Report report(print::templates::contractList);
        report.setDataset(QStringLiteral("Query1"), contracts());
        report.setDataset(QStringLiteral("dwm.Query1"),
                          std::make_unique<print::RowsDataset>(
                              QStringList{"sp2"}, QList<QVariantList>{{"客户单位和合同号一览表"}}));
        QElapsedTimer timer;
        timer.start();
        QString error;
        const auto prepared = report.prepare(&error);
        times << timer.nsecsElapsed();
        if (!prepared) {
            out << "preparation failed: " << error << Qt::endl;
            return 1;
        }
        pages = int(prepared->pages.size());
    }
    std::sort(times.begin(), times.end());
    const auto perRow = [](qint64 nanoseconds) { return nanoseconds / 1000.0 / kRows; };
    out << "contract list, " << kRows << " rows, " << pages << " pages, best of " << kRuns
        << " runs: " << times.first() / 1e6 << " ms, " << perRow(times.first())
        << " us per row (median " << perRow(times[kRuns / 2]) << " us per row)" << Qt::endl;
    return 0;
}

// A store holding a contract of `rows` movements beside a small one, its statement opened as
// print-statement opens it.
struct StatementStore {
    QTemporaryDir folder;
    store::Database db{folder.path(), store::Database::Mode::Open};
    std::optional<settle::OpenedStatement> statement;

    explicit StatementStore(int rows) {
        SyntheticShape shape;
        shape.contracts = 2;
        shape.movements = rows + 100;
        shape.largestContract = rows;
        const QString number = buildSyntheticStore(db, shape);
        auto opened = settle::openStatement(
            db, settle::StatementChoice{number, QDate(), QDate(2024, 12, 31), false, {}});
        statement = std::get<settle::OpenedStatement>(std::move(opened));
    }
    print::Report report() { return settle::statementReport(db, *statement); }
};

double elapsedMs(const std::function<void()> &operation) {
    QElapsedTimer timer;
    timer.start();
    operation();
    return timer.nsecsElapsed() / 1e6;
}

double median(QList<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

int statementPdf(QTextStream &out) {
    StatementStore store(kRows);
    QTemporaryDir dir;
    const QString qtFile = dir.filePath(QStringLiteral("qt.pdf"));
    const QString cairoFile = dir.filePath(QStringLiteral("cairo.pdf"));
    QList<double> preparing;
    QList<double> writing;
    QList<double> floor;
    QList<double> whole;
    std::optional<print::PreparedReport> prepared;
    for (int run = 0; run < kRuns; ++run) {
        print::Report report = store.report();
        preparing << elapsedMs([&] { prepared = report.prepare(); });
        // In turns, so that the machine's load weighs on both alike.
        floor << elapsedMs([&] { exporting::saveFile(cairoFile, cairoPdf(*prepared)); });
        writing << elapsedMs([&] { print::writePdf(*prepared, qtFile); });
        print::Report printed = store.report();
        whole << elapsedMs([&] { print::writePdf(printed, qtFile); });
    }
    const double pdfMs = median(writing);
    const double floorMs = median(floor);
    out << QStringLiteral("statement of %1 movements, %2 pages: preparation %3 ms; preparation "
                          "and PDF page by page (print-statement) %4 ms\n")
               .arg(kRows)
               .arg(prepared->pages.size())
               .arg(median(preparing), 0, 'f', 1)
               .arg(median(whole), 0, 'f', 1);
    out << QStringLiteral("statement to PDF %1 ms  floor (cairo, same strings) %2 ms  %3x floor;"
                          " files %4 kB and %5 kB\n")
               .arg(pdfMs, 0, 'f', 1)
               .arg(floorMs, 0, 'f', 1)
               .arg(pdfMs / floorMs, 0, 'f', 2)
               .arg(QFile(qtFile).size() / 1024)
               .arg(QFile(cairoFile).size() / 1024);
    return 0;
}

// The peak resident memory of this process so far, in MB.
double peakMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// In a process of its own: the peak memory of printing a statement of `rows` movements as PDF
// the way print-statement does, and what it was once the report had read its rows, before any
// page was laid out.
int printOnce(int rows, QTextStream &out) {
    StatementStore store(rows);
    QTemporaryDir dir;
    print::Report printed = store.report();
    const double before = peakMb();
    print::writePdf(printed, dir.filePath(QStringLiteral("statement.pdf")));
    const double peak = peakMb();
    print::Report counted = store.report();
    int pages = 0;
    counted.prepare([&pages](const print::PreparedPage &) { ++pages; });
    out << QStringLiteral("%1 %2 %3\n").arg(before).arg(peak).arg(pages);
    return 0;
}

void peakMemory(QTextStream &out) {
    for (int rows : {1000, kRows}) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--memory"), QString::number(rows)});
        child.waitForFinished(-1);
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 3) {
            out << QStringLiteral("peak memory of %1 rows: not measured\n").arg(rows);
            continue;
        }
        out << QStringLiteral("peak memory printing a statement of %1 movements (%2 pages) to "
                              "PDF: %3 MB, %4 MB before its first page\n")
                   .arg(rows)
                   .arg(figures[2].toInt())
                   .arg(figures[1].toDouble(), 0, 'f', 1)
                   .arg(figures[0].toDouble(), 0, 'f', 1);
    }
}

} // namespace

int main(int argc, char **argv) {
    // Pages are drawn off screen: fonts, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--memory")); at >= 0)
        return printOnce(arguments.value(at + 1).toInt(), out);
    if (const int failed = contractList(out))
        return failed;
    statementPdf(out);
    peakMemory(out);
    return 0;
}
