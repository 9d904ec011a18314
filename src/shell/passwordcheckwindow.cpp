/*
 * A dialog that checks a chosen user's current password with accounts::check, then opens the next
 * window modally over itself. An account holding kAdministratorRight gets the AccountWindow; any
 * other account gets the PasswordChangeWindow. The name list is read from accounts::userNames when
 * the window is built. check closes the window after every answer from the store, right or wrong;
 * only a store failure leaves it open.
 */
#include "shell/passwordcheckwindow.h"

#include "common/core/textwidth.h"
#include "common/formparts.h"
#include "common/guarded.h"
#include "common/messages.h"
#include "common/modal.h"
#include "shell/accountwindow.h"
#include "shell/core/accounts.h"
#include "shell/passwordchangewindow.h"
#include "store/database.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {

PasswordCheckWindow::PasswordCheckWindow(store::Database &db, QWidget *parent)
    : QDialog(parent, common::kCloseBoxOnly), m_db(db) {
    setObjectName(QStringLiteral("sbpassjc"));
    setWindowTitle(QStringLiteral("密码检查"));

    m_names = new QComboBox(this);
    m_names->setObjectName(QStringLiteral("combobox1"));
    m_password = common::passwordBox(QStringLiteral("edit1"), accounts::kPasswordBytes, this);
    auto *ok = common::button(QStringLiteral("确 定(&Y)"), QStringLiteral("btn_login"), this);
    auto *back = common::button(QStringLiteral("返回(&X)"), QStringLiteral("btn_exit"), this);
    auto *note = common::label(
        QStringLiteral("说明:在修改密码之前,首先输入正确的登录密码,方可进行密码修改界面."),
        QStringLiteral("Label3"), this);
    note->setWordWrap(true);

    auto *grid = new QGridLayout(this);
    grid->addWidget(common::headerPanel(this, QStringLiteral("密  码  检  查  窗  口")), 0, 0, 1,
                    3);
    grid->addWidget(common::label(QStringLiteral("用户名："), QStringLiteral("Label1"), this), 1,
                    0);
    grid->addWidget(m_names, 1, 1, 1, 2);
    grid->addWidget(common::label(QStringLiteral("密  码："), QStringLiteral("Label2"), this), 2,
                    0);
    grid->addWidget(m_password, 2, 1, 1, 2);
    grid->addWidget(ok, 3, 1);
    grid->addWidget(back, 3, 2);
    grid->addWidget(note, 4, 0, 1, 3);

    connect(m_names, &QComboBox::activated, this, [this] { m_password->setFocus(); });
    connect(m_password, &QLineEdit::returnPressed, ok, &QPushButton::click);
    connect(ok, &QPushButton::clicked, this, &PasswordCheckWindow::check);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    // A failing read leaves the list empty; check then passes an empty name to accounts::check.
    common::guarded(QStringLiteral("读取用户名单"),
                    [&] { m_names->addItems(accounts::userNames(m_db)); });
    m_password->setFocus();
}

void PasswordCheckWindow::check() {
    std::optional<accounts::Account> account;
    if (!common::guarded(QStringLiteral("检查密码"), [&] {
            // An empty optional from accounts::check leads to the wrong-password message below.
            account = accounts::check(m_db, m_names->currentText(), m_password->text());
        }))
        return;
    if (!account) {
        common::Messages::current().remind(QStringLiteral("您输入的密码不正确,无权进入！"));
    } else if (account->right == accounts::kAdministratorRight) {
        // The inner window runs modally with this dialog as its parent, so check continues only
        // after that window closes.
        AccountWindow window(m_db, *account, this);
        common::runModal(window);
    } else {
        PasswordChangeWindow window(m_db, account->name, this);
        common::runModal(window);
    }
    // accept runs after a wrong password as well, so each wrong attempt ends the window. Only a
    // failed store call returns early above.
    accept();
}

} // namespace shell
