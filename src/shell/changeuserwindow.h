#pragma once

#include "shell/core/login.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace shell {

// Another user logs in while the program runs. Three wrong passwords close the window;
// any failure leaves no right in force until somebody logs in.
class ChangeUserWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ChangeUserWindow(store::Database &db, QWidget *parent = nullptr);

  protected:
    void reject() override {} // no border icons: only 退出(&X) leaves

  private:
    void logIn();

    store::Database &m_db;
    LoginGate m_gate;
    QComboBox *m_names;
    QLineEdit *m_password;
};

} // namespace shell
