#pragma once

#include <QDialog>

class QLineEdit;

namespace store {
class Database;
}

namespace shell {

// The company name and the titles printed on the reports: one box per column of the `dwm`
// row, each taking no more than its column holds. 确定(&Y) stores and is the only way out.
class CompanyWindow : public QDialog {
    Q_OBJECT
  public:
    explicit CompanyWindow(store::Database &db, QWidget *parent = nullptr);

  protected:
    void reject() override {}

  private:
    void save();

    store::Database &m_db;
    QList<QLineEdit *> m_boxes;
};

} // namespace shell
