/*
 * Builds the statement grid over its work-table rows with the statementGrid columns, changing only
 * the background colour of each row: white for the kOpeningName row, money green where a1 is
 * negative, aqua otherwise. Every column stretches to share the view's width.
 */
#include "settle/statementgrid.h"

#include "common/formparts.h"
#include "common/gridmodel.h"
#include "settle/core/grids.h"
#include "settle/core/statementrow.h"
#include "store/resultset.h"

#include <QHeaderView>
#include <QTableView>

namespace settle {
namespace {

class StatementModel : public common::GridModel {
  public:
    StatementModel(store::ResultSet *rows, QObject *parent)
        : GridModel(rows, statementGrid(), common::RowColours::Movement, parent), m_rows(rows) {}

    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::BackgroundRole || !index.isValid())
            return GridModel::data(index, role);
        // Tested before the sign, so the opening row is white whatever its a1.
        if (m_rows->value(index.row(), QStringLiteral("namea")).toString() == kOpeningName)
            return QColor(Qt::white);
        // a1 holds the row's quantity, so a negative quantity marks a return; a null or
        // non-numeric value converts to 0 and shows aqua.
        const bool returned = m_rows->value(index.row(), QStringLiteral("a1")).toDouble() < 0;
        return returned ? kMoneyGreen : kAqua;
    }

  private:
    store::ResultSet *m_rows;
};

} // namespace

QTableView *makeStatementGrid(QWidget *parent, store::ResultSet *rows) {
    QTableView *grid = common::makeGrid(parent, new StatementModel(rows, parent), rows);
    // The fourteen columns share the width, so a screen 1280 pixels wide shows every one of
    // them without scrolling sideways.
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return grid;
}

} // namespace settle
