#pragma once

#include "master/materials.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QTableView;

namespace common {
class EditModes;
class GridModel;
}
namespace store {
class ResultSet;
}

namespace master {

// The material catalogue: names, unit prices, opening stock and printed decimals.
class MaterialWindow : public QDialog {
    Q_OBJECT
public:
    explicit MaterialWindow(store::Database &db, QWidget *parent = nullptr);

private:
    void showCurrent();
    Material entered() const;
    void beginAdd();
    void beginEdit();
    void save(bool adding);
    void cancel();
    void remove();
    void afterWrite();

    store::Database &m_db;
    Materials m_materials;
    store::ResultSet *m_rows;
    common::GridModel *m_model;
    common::EditModes *m_modes;
    QTableView *m_grid;
    QLineEdit *m_name;
    QLineEdit *m_price;
    QLineEdit *m_stock;
    QButtonGroup *m_decimals;
};

} // namespace master
