#pragma once

#include "shell/core/login.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace shell {

// The program's first window: housekeeping when it appears, then the user list and the
// password with its three attempts.
class LoginWindow : public QDialog {
    Q_OBJECT
  public:
    explicit LoginWindow(store::Database &db, QWidget *parent = nullptr);

    // What happens each time the window appears; public so the program can repeat it.
    void prepare();

  signals:
    void loggedIn(const QString &userName);
    // The program ends: 0 when the user leaves, 1 after the third wrong password.
    void quitRequested(int status);

  protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override {} // no leaving by Escape; only 退出(&X) ends the program

  private:
    void fillUserList();
    void storeChosenPosition(int position);
    void logIn();

    store::Database &m_db;
    LoginGate m_gate;
    QComboBox *m_names;
    QLineEdit *m_password;
    QPushButton *m_ok;
};

} // namespace shell
