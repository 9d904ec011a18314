#pragma once

#include "entry/core/chargelines.h"

#include "common/maintenancewindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace entry {

// The repair-fee or compensation statement of one contract: its lines, each a material, a
// reason, a quantity and a unit price with the amount they come to, and the printed statement.
class ChargeWindow : public common::MaintenanceWindow {
    Q_OBJECT
  public:
    ChargeWindow(store::Database &db, const ChargeKind &kind, const master::Contract &contract,
                 QWidget *parent = nullptr);

  private:
    void showCurrent() override;
    void showMaterial(const QString &name);
    void showAmount();
    ChargeEntry entered() const;
    void beginAdd() override;
    void beginEdit() override;
    void save(bool adding) override;
    void remove() override;
    void print();

    store::Database &m_db;
    const ChargeKind &m_kind;
    master::Contract m_contract;
    ChargeLines m_lines;
    QTableView *m_grid;
    QComboBox *m_material;
    QLineEdit *m_reason;
    QLineEdit *m_quantity;
    QLineEdit *m_price;
    QLineEdit *m_amount;
    QPushButton *m_print;
};

} // namespace entry
