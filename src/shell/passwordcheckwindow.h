#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace store {
class Database;
}

namespace shell {

// Asks for the current password before any password can be changed: an administrator goes
// on to the account window, anybody else to the own-password window. Each wrong password
// closes the window.
class PasswordCheckWindow : public QDialog {
    Q_OBJECT
  public:
    explicit PasswordCheckWindow(store::Database &db, QWidget *parent = nullptr);

  private:
    void check();

    store::Database &m_db;
    QComboBox *m_names;
    QLineEdit *m_password;
};

} // namespace shell
