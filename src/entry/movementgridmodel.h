#pragma once

#include "common/gridmodel.h"
#include "entry/core/movementview.h"

namespace entry {

// The movement grid: date, material, item quantity, day quantity and stop days in the movement
// colours, and after them the balance of the row's material on the row's date (当日结余量): rows
// are listed as they were entered, so after a back-dated entry the last row's balance is not
// what the customer holds now, which heldNow() gives.
class MovementGridModel : public common::GridModel {
    Q_OBJECT
  public:
    explicit MovementGridModel(store::ResultSet *rows, QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // What the customer holds of the material now, as far as the listed rows show it.
    double heldNow(const QString &material) const;

  private:
    void recompute();
    int balanceColumn() const { return GridModel::columnCount(); }

    store::ResultSet *m_rows;
    QList<BalanceLine> m_lines;
    QList<double> m_balances;
};

} // namespace entry
