/*
 * Declares the catalogue's maintenance window: the overrides the MaintenanceWindow base calls, a
 * Materials rules object over the same database, and the form's widgets.
 */
#pragma once

#include "master/core/materials.h"

#include "common/maintenancewindow.h"

class QButtonGroup;
class QLineEdit;
class QTableView;

namespace common {
class GridModel;
}

namespace master {

// The material catalogue: names, unit prices, opening stock and printed decimals.
class MaterialWindow : public common::MaintenanceWindow {
    Q_OBJECT
  public:
    explicit MaterialWindow(store::Database &db, QWidget *parent = nullptr);

  private:
    void showCurrent() override;
    void beginAdd() override;
    void beginEdit() override;
    void save(bool adding) override;
    void remove() override;
    Material entered() const;

    store::Database &m_db;
    // Declared after m_db and built from the same database in the constructor.
    Materials m_materials;
    common::GridModel *m_model;
    QTableView *m_grid;
    QLineEdit *m_name;
    QLineEdit *m_price;
    QLineEdit *m_stock;
    QButtonGroup *m_decimals;
};

} // namespace master
