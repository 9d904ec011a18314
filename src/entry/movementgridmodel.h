#pragma once

#include "common/gridmodel.h"

namespace entry {

// The movement grid: date, material, item quantity, day quantity and stop days in the movement
// colours, and after them the balance of the row's material once the row has moved (结余量), so
// a yard sees what a customer still holds while typing a day's returns.
class MovementGridModel : public common::GridModel {
    Q_OBJECT
  public:
    explicit MovementGridModel(store::ResultSet *rows, QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    void recompute();
    int balanceColumn() const { return GridModel::columnCount(); }

    store::ResultSet *m_rows;
    QList<double> m_balances;
};

} // namespace entry
