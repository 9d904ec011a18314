/*
 * Shows the rental material stock query: a grid over the result set sp1, with a material's name
 * and three amount columns, plus print and return buttons. The constructor builds the grid and the
 * layout, wires the buttons and then calls count, which runs the stock statistics on the database
 * and refreshes the rows, so the figures are recounted each time a window is built. print hands
 * this window, the grid and a report-building lambda to the shared print sequence, and the report
 * is built when the sequence calls that lambda.
 */
#include "settle/stockwindow.h"

#include "common/core/formats.h"
#include "common/core/texts.h"
#include "common/formparts.h"
#include "common/gridmodel.h"
#include "common/guarded.h"
#include "common/statuspanels.h"
#include "print/printsequence.h"
#include "settle/core/stock.h"
#include "settle/core/stockreport.h"
#include "store/resultset.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace settle {

StockWindow::StockWindow(store::Database &db, QWidget *parent) : QDialog(parent), m_db(db) {
    setObjectName(QStringLiteral("kccx"));
    setWindowTitle(QStringLiteral("租赁材料库存数据查询"));
    resize(960, 560); // wide enough for the status bar's user, notice and clock

    // count refreshes this result set after the statistics run, so it must exist before count is
    // called at the end of the constructor.
    m_rows = new store::ResultSet(db, QStringLiteral("sp1"), {}, this);
    auto *model =
        new common::GridModel(m_rows,
                              {{"namea", QStringLiteral("材料名称"), {}},
                               common::amountColumn("kc", QStringLiteral("库存期初数")),
                               common::amountColumn("kc1", QStringLiteral("已租数量")),
                               common::amountColumn("nowkc", QStringLiteral("现库存数量"))},
                              common::RowColours::Alternating, this);
    m_grid = common::makeGrid(this, model, m_rows);
    auto *print = common::button(QStringLiteral("打印(&P)"), QStringLiteral("btn1_print"), this);
    auto *exit = common::button(QStringLiteral("返回(&X)"), QStringLiteral("btn1_exit"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(exit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(common::headerPanel(this, QStringLiteral("租赁材料库存数据查询")));
    layout->addWidget(m_grid);
    layout->addLayout(buttons);
    auto *statusBar = common::mirroredStatusBar(this);
    layout->addWidget(statusBar);

    connect(print, &QPushButton::clicked, this, &StockWindow::print);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);

    // Counting comes last, once the model and the view it refreshes exist.
    count();
}

// A count that fails leaves the catalogue as it was stored.
void StockWindow::count() {
    // The refresh sits in the same guarded block as the statistics, so if runStockStatistics
    // throws, the rows are not re-read.
    common::guarded(QStringLiteral("统计库存数"), [&] {
        runStockStatistics(m_db);
        m_rows->refresh();
    });
}

void StockWindow::print() {
    // The lambda builds the report from m_db at the point the sequence calls it. The grid and the
    // nothing-to-print text go along as the sequence's context.
    print::runPrintSequence([this] { return stockReport(m_db); },
                            {this, m_grid, common::texts::kNothingToPrint});
}

} // namespace settle
