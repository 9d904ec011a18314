/*
 * Lets another user log in while the program runs. The constructor fills the name box from the
 * gate's user list, and each click of 确定(&Y) or Enter in the password box goes through
 * LoginGate::attempt. The gate keeps its failure count for the life of the window, so three failed
 * clicks in a row close it. Success replaces the session's name and right. Any failure first
 * withdraws the current right. The combo's position is written to option a4 whenever it changes.
 */
#include "shell/changeuserwindow.h"

#include "common/formparts.h"
#include "common/guarded.h"

#include "common/core/session.h"
#include "common/core/settings.h"
#include "common/core/textwidth.h"
#include "common/messages.h"
#include "shell/core/accounts.h"
#include "store/database.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace shell {
namespace {

// The name stays (status bar, backup gate) but no right is in force.
void withdrawRight() {
    // Logging in again under the same name with an empty right replaces only the right.
    common::Session::logIn(common::Session::userName(), {});
}

} // namespace

ChangeUserWindow::ChangeUserWindow(store::Database &db, QWidget *parent)
    : QDialog(parent, common::kNoBorderIcons), m_db(db), m_gate(db) {
    setObjectName(QStringLiteral("sbpassb"));
    setWindowTitle(QStringLiteral("岚岳软件开发中心-用户注册密码输入窗口"));

    m_names = new QComboBox(this);
    m_names->setObjectName(QStringLiteral("combobox1"));
    m_names->setMinimumWidth(160);
    m_password = common::passwordBox(QStringLiteral("Edit1"), accounts::kPasswordBytes, this);
    auto *ok = common::button(QStringLiteral("确定(&Y)"), QStringLiteral("BitBtn1"), this);
    auto *quit = common::button(QStringLiteral("退出(&X)"), QStringLiteral("BitBtn2"), this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(common::label(QStringLiteral("请选择姓名："), QStringLiteral("Label2"), this),
                    0, 0);
    grid->addWidget(m_names, 0, 1, 1, 2);
    grid->addWidget(common::label(QStringLiteral("请输入密码："), QStringLiteral("Label1"), this),
                    1, 0);
    grid->addWidget(m_password, 1, 1, 1, 2);
    grid->addWidget(ok, 2, 1);
    grid->addWidget(quit, 2, 2);
    grid->addWidget(common::shadowedText(accounts::firstUseHint(), this), 3, 0, 1, 3);

    // activated fires only when the user picks an entry, so picking a name moves the cursor to the
    // password.
    connect(m_names, &QComboBox::activated, this, [this] { m_password->setFocus(); });
    // Each change of selection writes its index as text. A failed write is shown by guarded and
    // does not undo the selection.
    connect(m_names, &QComboBox::currentIndexChanged, this, [this](int position) {
        common::guarded(QStringLiteral("保存所选用户"), [&] {
            common::setOption(m_db, QStringLiteral("a4"), QString::number(position));
        });
    });
    connect(m_password, &QLineEdit::returnPressed, ok, &QPushButton::click);
    connect(ok, &QPushButton::clicked, this, &ChangeUserWindow::logIn);
    // done() is used because reject() is overridden to do nothing.
    connect(quit, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    common::guarded(QStringLiteral("读取用户名单"), [&] {
        const QStringList names = m_gate.userNames();
        // Blocking signals keeps the initial fill from firing currentIndexChanged and overwriting
        // a4 with 0.
        const QSignalBlocker blocker(m_names);
        // With exactly one account the box stays empty and disabled. The gate then ignores the
        // name, and the password alone decides.
        m_names->setEnabled(names.size() != 1);
        if (names.size() != 1)
            m_names->addItems(names);
    });
    m_password->setFocus();
}

void ChangeUserWindow::logIn() {
    // A failure of the store is shown and counts as no attempt.
    std::optional<LoginGate::Result> result;
    // If the store throws, the exception leaves attempt before the failure count is raised, so the
    // click costs no chance.
    if (!common::guarded(QStringLiteral("登录"), [&] {
            result = m_gate.attempt(m_names->currentText(), m_password->text());
        }))
        return;
    // Dereferencing is sound here because guarded succeeded, so result was set.
    switch (result->outcome) {
    case LoginGate::Outcome::LoggedIn:
        // The new right applies to every window opened from now on.
        common::Session::logIn(result->userName, result->right);
        accept();
        break;
    // The message counts the chances left. For example, after the first failure it says 2.
    case LoginGate::Outcome::TryAgain:
        withdrawRight();
        common::Messages::current().remind(result->message);
        m_password->clear();
        m_password->setFocus();
        break;
    // GiveUp comes on the third failure in a row.
    case LoginGate::Outcome::GiveUp:
        withdrawRight();
        common::Messages::current().remind(
            QStringLiteral("您为非法用户，系统一些功能将无法使用！"));
        done(QDialog::Rejected);
        break;
    }
}

} // namespace shell
