/*
 * Implements the stock command, which takes no arguments or options. It counts stock through
 * runStockStatistics and writes the returned columns and lines to out as CSV.
 */
#include "app/stockcommand.h"

#include "common/core/csv.h"
#include "settle/core/stock.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace app {

QString StockCommand::description() const {
    return QStringLiteral("统计租赁材料库存数，以 CSV 输出 / count the stock of every material and "
                          "print it as CSV");
}

void StockCommand::declare(QCommandLineParser &) const {}

QString StockCommand::accept(const QCommandLineParser &parser) {
    // Any positional word refuses the command; for example, "stock extra" is refused.
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("stock 不带参数 (stock takes no arguments)");
    return {};
}

int StockCommand::run(store::Database &db, QTextStream &out, QTextStream &) {
    const settle::TableLines stock = settle::runStockStatistics(db);
    out << common::csvText(stock.columns, stock.lines);
    return kDone;
}

} // namespace app
