#pragma once

#include "entry/core/payments.h"

#include "common/maintenancewindow.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace entry {

// The deposits or rent payments of the contracts: every contract (settled ones too) with a
// search, the payments of the selected one, and the printed list of them.
class PaymentWindow : public common::MaintenanceWindow {
    Q_OBJECT
  public:
    PaymentWindow(store::Database &db, const PaymentKind &kind, QWidget *parent = nullptr);

  private:
    master::Contract selected() const;
    // What the screen does whenever it becomes active: the search applied anew, the first
    // listed contract selected.
    void activate();
    void search(const QString &text);
    void loadPayments();
    void showCurrent() override;
    PaymentEntry entered() const;
    void beginAdd() override;
    void beginEdit() override;
    void save(bool adding) override;
    void remove() override;
    void print();

    store::Database &m_db;
    const PaymentKind &m_kind;
    Payments m_payments;
    store::ResultSet *m_contracts;
    QTableView *m_contractGrid;
    QTableView *m_grid;
    QLabel *m_customer;
    QLabel *m_number;
    QDateEdit *m_date;
    QComboBox *m_type;
    QLineEdit *m_amount;
    QLineEdit *m_search;
    QPushButton *m_print;
};

} // namespace entry
