// Time to prepare the contract list over many rows: both passes (the list shows the page
// count), every expression evaluated, every page laid out.

#include "print/core/report.h"
#include "print/core/templates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>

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

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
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
