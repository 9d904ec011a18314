#include "shell/passwordchangewindow.h"

#include "common/enterkey.h"
#include "common/formparts.h"
#include "common/messages.h"
#include "common/textwidth.h"
#include "shell/accounts.h"
#include "shell/widgets.h"
#include "store/database.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {

PasswordChangeWindow::PasswordChangeWindow(store::Database &db, const QString &userName,
                                           QWidget *parent)
    : QDialog(parent, kCloseBoxOnly), m_db(db), m_userName(userName) {
    setObjectName(QStringLiteral("sbpasschange"));
    setWindowTitle(QStringLiteral("更改密码"));

    m_password = lineEdit(QStringLiteral("edt_pass"), this);
    m_repeated = lineEdit(QStringLiteral("edt_pass2"), this);
    for (QLineEdit *box : {m_password, m_repeated}) {
        box->setEchoMode(QLineEdit::Password);
        common::limitBytes(box, accounts::kPasswordBytes);
        common::enterMovesFocus(box);
    }
    auto *ok = button(QStringLiteral("确定(&Y)"), QStringLiteral("btn_ok"), this);
    ok->setAutoDefault(true); // Enter in the second box leads here; Enter again presses it
    auto *back = button(QStringLiteral("返回(&X)"), QStringLiteral("btn_exit"), this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(common::headerPanel(this, QStringLiteral("修  改  密  码  窗  口")), 0, 0, 1,
                    3);
    grid->addWidget(label(QStringLiteral("新密码："), QStringLiteral("Label2"), this), 1, 0);
    grid->addWidget(m_password, 1, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("确认新密码："), QStringLiteral("Label1"), this), 2, 0);
    grid->addWidget(m_repeated, 2, 1, 1, 2);
    grid->addWidget(ok, 3, 1);
    grid->addWidget(back, 3, 2);
    setTabOrder(m_password, m_repeated);
    setTabOrder(m_repeated, ok);
    setTabOrder(ok, back);

    connect(ok, &QPushButton::clicked, this, &PasswordChangeWindow::save);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
}

void PasswordChangeWindow::save() {
    const QString problem = accounts::newPasswordProblem(m_password->text(), m_repeated->text());
    if (!problem.isEmpty()) {
        common::Messages::current().remind(problem);
        m_password->clear();
        m_repeated->clear();
        m_password->setFocus();
        return;
    }
    try {
        accounts::changePassword(m_db, m_userName, m_password->text());
    } catch (const store::Error &error) {
        common::Messages::current().error(error.message());
        return;
    }
    common::Messages::current().remind(QStringLiteral("密码已经成功修改，以后系统将启用新密码！"));
    accept();
}

} // namespace shell
