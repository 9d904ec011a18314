#pragma once

#include "common/gridmodel.h"
#include "settle/core/contractlist.h"

#include <QObject>

class QTableView;
class QWidget;

namespace store {
class Database;
class ResultSet;
} // namespace store

namespace settle {

// The contract list of the summary and balance windows: a grid of the contracts of a scope and
// search, and the listed contracts in the grid's order, as a run takes them.
class SummaryContracts : public QObject {
    Q_OBJECT
  public:
    SummaryContracts(store::Database &db, QList<common::GridColumn> columns, QWidget *parent);

    QTableView *grid() const { return m_grid; }
    // Lists the contracts of the scope whose customer or number contains the search text.
    void select(ContractScope scope, const QString &search = {});
    QList<master::Contract> listed() const;

  private:
    store::ResultSet *m_rows;
    QTableView *m_grid;
};

} // namespace settle
