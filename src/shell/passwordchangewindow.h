#pragma once

#include <QDialog>

class QLineEdit;

namespace store {
class Database;
}

namespace shell {

// A user without the administrator right sets a new password, typed twice; every account
// of the user's name takes it.
class PasswordChangeWindow : public QDialog {
    Q_OBJECT
  public:
    PasswordChangeWindow(store::Database &db, const QString &userName, QWidget *parent = nullptr);

  private:
    void save();

    store::Database &m_db;
    QString m_userName;
    QLineEdit *m_password;
    QLineEdit *m_repeated;
};

} // namespace shell
