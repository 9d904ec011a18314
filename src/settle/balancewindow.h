#pragma once

#include "settle/core/customerbalance.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QTableView;

namespace store {
class Database;
class ResultSet;
} // namespace store

namespace settle {

class SummaryContracts;

// 客户租赁材料结余数据查询: per listed contract and material the quantities issued, returned and
// still held, sorted by customer or by material, and printed (by material with subtotals).
class BalanceWindow : public QDialog {
    Q_OBJECT
  public:
    BalanceWindow(store::Database &db, QWidget *parent = nullptr);

  private:
    BalanceOrder order() const;
    void search(const QString &text);
    void count();
    void sort();
    void print();

    store::Database &m_db;
    SummaryContracts *m_contracts;
    store::ResultSet *m_rows;
    QTableView *m_grid;
    QLineEdit *m_search;
    QButtonGroup *m_order;
    QPushButton *m_print;
    bool m_counted = false;
};

} // namespace settle
