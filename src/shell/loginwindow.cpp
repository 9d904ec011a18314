/*
 * Implements the login dialog. Each time it is shown, it runs housekeeping, resets the LoginGate
 * and refills the user list; it then checks the typed name and password through the gate. The
 * chosen list position is written to the `a4` option on every change and read back when the list
 * is filled. Results leave through signals: loggedIn after a successful attempt; quitRequested
 * with 0 when the user quits or closes, and with 1 when the gate gives up.
 */
#include "shell/loginwindow.h"

#include "common/core/session.h"
#include "common/core/settings.h"
#include "common/formparts.h"
#include "common/guarded.h"
#include "shell/core/accounts.h"
#include "shell/core/housekeeping.h"
#include "store/database.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace shell {
namespace {

// Builds a plain label coloured through its palette's WindowText role. The hint uses two of these,
// one of them offset, to draw a shadow.
QLabel *shadowLabel(const QString &text, const QString &name, const QColor &colour,
                    QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

LoginWindow::LoginWindow(store::Database &db, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_db(db),
      m_gate(db) {
    setObjectName(QStringLiteral("sbpass"));
    setWindowTitle(QStringLiteral("岚岳软件开发中心-密码输入窗口"));

    auto *nameLabel = new QLabel(QStringLiteral("请选择姓名："), this);
    nameLabel->setObjectName(QStringLiteral("Label2"));
    m_names = new QComboBox(this);
    m_names->setObjectName(QStringLiteral("combobox1"));
    m_names->setEditable(false);
    m_names->setMinimumWidth(160);
    auto *passwordLabel = new QLabel(QStringLiteral("请输入密码："), this);
    passwordLabel->setObjectName(QStringLiteral("Label1"));
    m_password = common::passwordBox(QStringLiteral("Edit1"), accounts::kPasswordBytes, this);
    m_ok = new QPushButton(QStringLiteral("确定(&Y)"), this);
    m_ok->setObjectName(QStringLiteral("BitBtn1"));
    // Auto-default is off on both buttons, so Enter in the password box acts only through the
    // returnPressed connection and does not also press a default button.
    m_ok->setAutoDefault(false);
    auto *quit = new QPushButton(QStringLiteral("退出(&X)"), this);
    quit->setObjectName(QStringLiteral("BitBtn2"));
    quit->setAutoDefault(false);

    // The hint twice, white under black two pixels apart, reads as a shadowed line.
    const QString hint = accounts::firstUseHint();
    auto *hintBox = new QWidget(this);
    auto *hintShadow = shadowLabel(hint, QStringLiteral("Label3"), Qt::white, hintBox);
    auto *hintText = shadowLabel(hint, QStringLiteral("Label4"), Qt::black, hintBox);
    hintShadow->move(2, 2);
    hintText->move(0, 0);
    // The hint box has no layout, so its minimum size is set by hand: the text's size plus room
    // for the shadow offset by 2 pixels.
    hintBox->setMinimumSize(hintText->sizeHint() + QSize(4, 4));

    auto *grid = new QGridLayout(this);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_names, 0, 1, 1, 2);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(m_password, 1, 1, 1, 2);
    grid->addWidget(m_ok, 2, 1);
    grid->addWidget(quit, 2, 2);
    grid->addWidget(hintBox, 3, 0, 1, 3);
    setTabOrder(m_names, m_password);
    setTabOrder(m_password, m_ok);
    setTabOrder(m_ok, quit);

    connect(m_names, &QComboBox::activated, this, [this] { m_password->setFocus(); });
    // Every index change is stored. fillUserList blocks these signals, so its own clearing and
    // restoring do not overwrite the stored position.
    connect(m_names, &QComboBox::currentIndexChanged, this, &LoginWindow::storeChosenPosition);
    connect(m_password, &QLineEdit::returnPressed, m_ok, &QPushButton::click);
    connect(m_ok, &QPushButton::clicked, this, &LoginWindow::logIn);
    connect(quit, &QPushButton::clicked, this, [this] { emit quitRequested(0); });
}

void LoginWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // prepare runs on every show, not only the first, so the window is prepared afresh each time
    // it appears.
    prepare();
}

// Whatever way the window is closed (the desktop's close box included), the program ends.
void LoginWindow::closeEvent(QCloseEvent *event) {
    event->accept();
    emit quitRequested(0);
}

void LoginWindow::prepare() {
    common::guarded(QStringLiteral("准备登录"), [this] {
        // The three steps share one guarded block. If housekeeping throws, the gate is not reset
        // and the list is not refilled, but focus still moves to the password box.
        prepareForLogin(m_db);
        m_gate.reset();
        fillUserList();
    });
    m_password->setFocus();
}

void LoginWindow::fillUserList() {
    const QSignalBlocker blocker(m_names);
    m_names->clear();
    const QStringList names = m_gate.userNames();
    // With fewer than two names the combo stays empty and disabled, so logIn passes an empty name
    // to the gate.
    m_names->setEnabled(names.size() >= 2);
    if (names.size() < 2)
        return;
    m_names->addItems(names);
    const QVariant position = common::option(m_db, QStringLiteral("a4"));
    bool valid = false;
    // The position is stored as text. " 2 " gives 2, which is kept when there are at least three
    // names. "x" or an out-of-range number gives -1, meaning no selection.
    const int index = position.toString().trimmed().toInt(&valid);
    m_names->setCurrentIndex(valid && index >= 0 && index < names.size() ? index : -1);
}

void LoginWindow::storeChosenPosition(int position) {
    // Position -1 means nothing is selected and is never stored.
    if (position < 0)
        return;
    common::guarded(QStringLiteral("保存所选用户"), [&] {
        common::setOption(m_db, QStringLiteral("a4"), QString::number(position));
    });
}

void LoginWindow::logIn() {
    // A failure of the store is shown and counts as no attempt.
    std::optional<LoginGate::Result> result;
    // guarded returns false and has already shown the failure when the body throws. result stays
    // empty then, so the dereferences below run only after an attempt that completed.
    if (!common::guarded(QStringLiteral("登录"), [&] {
            result = m_gate.attempt(m_names->currentText(), m_password->text());
        }))
        return;
    switch (result->outcome) {
    case LoginGate::Outcome::LoggedIn:
        // The session is set before loggedIn is emitted, so receivers already see the user. The
        // password is cleared so a later showing starts blank.
        common::Session::logIn(result->userName, result->right);
        m_password->clear();
        emit loggedIn(result->userName);
        break;
    case LoginGate::Outcome::TryAgain:
        common::Messages::current().remind(result->message);
        m_password->clear();
        m_password->setFocus();
        break;
    case LoginGate::Outcome::GiveUp:
        m_password->clear();
        // The gate counts the attempts; the reset in prepare starts the count again each time the
        // window appears.
        emit quitRequested(1);
        break;
    }
}

} // namespace shell
