/*
 * A dialog in which a user types a new password twice. save asks accounts::newPasswordProblem for
 * an objection first. Only when there is none does it call accounts::changePassword, for the user
 * name given at construction. Both boxes are limited to accounts::kPasswordBytes through
 * passwordBox.
 */
#include "shell/passwordchangewindow.h"

#include "common/core/textwidth.h"
#include "common/enterkey.h"
#include "common/formparts.h"
#include "common/guarded.h"
#include "common/messages.h"
#include "shell/core/accounts.h"
#include "store/database.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {

PasswordChangeWindow::PasswordChangeWindow(store::Database &db, const QString &userName,
                                           QWidget *parent)
    : QDialog(parent, common::kCloseBoxOnly), m_db(db), m_userName(userName) {
    setObjectName(QStringLiteral("sbpasschange"));
    setWindowTitle(QStringLiteral("更改密码"));

    m_password = common::passwordBox(QStringLiteral("edt_pass"), accounts::kPasswordBytes, this);
    m_repeated = common::passwordBox(QStringLiteral("edt_pass2"), accounts::kPasswordBytes, this);
    for (QLineEdit *box : {m_password, m_repeated})
        common::enterMovesFocus(box);
    auto *ok = common::button(QStringLiteral("确定(&Y)"), QStringLiteral("btn_ok"), this);
    ok->setAutoDefault(true); // Enter in the second box leads here; Enter again presses it
    auto *back = common::button(QStringLiteral("返回(&X)"), QStringLiteral("btn_exit"), this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(common::headerPanel(this, QStringLiteral("修  改  密  码  窗  口")), 0, 0, 1,
                    3);
    grid->addWidget(common::label(QStringLiteral("新密码："), QStringLiteral("Label2"), this), 1,
                    0);
    grid->addWidget(m_password, 1, 1, 1, 2);
    grid->addWidget(common::label(QStringLiteral("确认新密码："), QStringLiteral("Label1"), this),
                    2, 0);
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
        // On any objection both boxes are emptied and focus returns to the first, so the user
        // types both entries again from the start.
        common::Messages::current().remind(problem);
        m_password->clear();
        m_repeated->clear();
        m_password->setFocus();
        return;
    }
    if (!common::guarded(QStringLiteral("修改密码"),
                         [&] { accounts::changePassword(m_db, m_userName, m_password->text()); }))
        return;
    // The success message is shown before the dialog closes. It appears only after changePassword
    // returned without throwing.
    common::Messages::current().remind(QStringLiteral("密码已经成功修改，以后系统将启用新密码！"));
    accept();
}

} // namespace shell
