#pragma once

#include "shell/core/accountbook.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace store {
class Database;
class ResultSet;
} // namespace store

namespace shell {

// The administrator's account list. In browse mode the boxes show the current account and
// every change is stored at once; add mode types a new account. The first account keeps
// its name and right; leaving tidies the list up. `administrator` is the account the password
// check let in.
class AccountWindow : public QDialog {
    Q_OBJECT
  public:
    AccountWindow(store::Database &db, const accounts::Account &administrator,
                  QWidget *parent = nullptr);

  protected:
    void reject() override {} // only 返回(&X) leaves, so the tidying always runs

  private:
    void showCurrent();
    void storeField(const QString &field, const QString &value);
    void addOrSave();
    void deleteOrCancel();
    void leave();
    void setAdding(bool adding);

    store::Database &m_db;
    accounts::AccountBook m_book;
    store::ResultSet *m_accounts;
    QTableView *m_grid;
    QLineEdit *m_name;
    QComboBox *m_right;
    QLineEdit *m_password;
    QPushButton *m_add;
    QPushButton *m_delete;
    QPushButton *m_exit;
    bool m_adding = false;
    qint64 m_passwordOf = -1; // the account whose password box is shown
};

} // namespace shell
