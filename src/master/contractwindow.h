#pragma once

#include "master/core/contracts.h"

#include "common/maintenancewindow.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace common {
class GridModel;
}

namespace master {

// Customers and their contracts: the list, a search, renames carried into the transaction
// tables, deletion of settled contracts, and the printed contract list.
class ContractWindow : public common::MaintenanceWindow {
    Q_OBJECT
  public:
    explicit ContractWindow(store::Database &db, QWidget *parent = nullptr);

  private:
    Contract current() const;
    Contract entered() const;
    void showCurrent() override;
    void showDates();
    void followSettledFlag();
    void search(const QString &text);
    void beginAdd() override;
    void beginEdit() override;
    void save(bool adding) override;
    void remove() override;
    void print();

    store::Database &m_db;
    Contracts m_contracts;
    common::GridModel *m_model;
    QTableView *m_grid;
    QLineEdit *m_customer;
    QLineEdit *m_number;
    QComboBox *m_settled;
    QDateEdit *m_begin;
    QDateEdit *m_end;
    QLineEdit *m_search;
    QLabel *m_searchLabel;
    QPushButton *m_print;
    Contract m_before; // the row as it was when the edit began
};

} // namespace master
