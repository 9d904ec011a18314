#pragma once

#include <QDialog>

class QTableView;

namespace store {
class Database;
class ResultSet;
} // namespace store

namespace settle {

// 租赁材料库存数据查询: every catalogue material with its opening stock, the quantity out on rent
// with open contracts and the stock left, counted anew whenever the window opens.
class StockWindow : public QDialog {
    Q_OBJECT
  public:
    StockWindow(store::Database &db, QWidget *parent = nullptr);

  private:
    void count();
    void print();

    store::Database &m_db;
    store::ResultSet *m_rows;
    QTableView *m_grid;
};

} // namespace settle
