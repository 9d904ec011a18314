/*
 * Maintains user accounts in a dialog: a grid over sbpass, with boxes for the name, right and
 * password. In browse mode, each edit in a box is written at once to the current account through
 * the account book, and the grid is re-read. In adding mode, the boxes collect a new account,
 * which addOrSave stores and deleteOrCancel drops. setAdding switches between the modes and
 * relabels the buttons. m_adding keeps showCurrent and storeField away from the boxes and the
 * store while adding. Leaving tidies the accounts, may show a reminder, and then accepts the
 * dialog.
 */
#include "shell/accountwindow.h"

#include "common/core/texts.h"
#include "common/core/textwidth.h"
#include "common/enterkey.h"
#include "common/formparts.h"
#include "common/gridmodel.h"
#include "common/guarded.h"
#include "common/inputmethods.h"
#include "common/messages.h"
#include "shell/core/accounts.h"
#include "shell/core/grids.h"
#include "store/defaults.h"
#include "store/resultset.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace shell {
namespace {

// These field names are used both to read the current row and to tell the book which field to set.
const QString kName = QStringLiteral("namea");
const QString kRight = QStringLiteral("popedoma");
const QString kPassword = QStringLiteral("passa");

// Putting back the same text would move the caret of a box being typed in.
void setText(QLineEdit *box, const QString &text) {
    // Each edit refreshes the rows, which calls showCurrent again; comparing first leaves the
    // caret where the user is typing.
    if (box->text() != text)
        box->setText(text);
}

} // namespace

AccountWindow::AccountWindow(store::Database &db, const accounts::Account &administrator,
                             QWidget *parent)
    : QDialog(parent, common::kNoBorderIcons), m_db(db), m_book(db, administrator),
      m_accounts(new store::ResultSet(db, QStringLiteral("sbpass"), {}, this)) {
    setObjectName(QStringLiteral("sbpassset"));
    setWindowTitle(QStringLiteral("密码设置窗口"));

    auto *model =
        new common::GridModel(m_accounts, accountGrid(), common::RowColours::Alternating, this);
    m_grid = common::makeGrid(this, model, m_accounts);

    m_name = common::lineEdit(QStringLiteral("Edit1"), this);
    // The limit counts bytes, not characters.
    common::limitBytes(m_name, accounts::kNameBytes);
    common::useChineseInput(m_name, db);
    m_right = new QComboBox(this);
    m_right->setObjectName(QStringLiteral("ComboBox1"));
    // showCurrent looks the stored right up in this list. A value not in it gives index -1, which
    // leaves the box empty.
    m_right->addItems(accounts::kRights);
    m_password = common::lineEdit(QStringLiteral("Edit2"), this);
    common::limitBytes(m_password, accounts::kPasswordBytes);
    for (QWidget *box : std::initializer_list<QWidget *>{m_name, m_right, m_password}) {
        // Enter in each box moves the focus onward.
        common::enterMovesFocus(box);
        box->setFixedWidth(150);
    }

    m_add = common::button({}, QStringLiteral("btn_add"), this);
    m_add->setToolTip(QStringLiteral("添加新记录"));
    m_delete = common::button({}, QStringLiteral("btn_del"), this);
    m_delete->setToolTip(QStringLiteral("删除当前选中的记录"));
    m_exit = common::button(QStringLiteral("返回(&X)"), QStringLiteral("btn_exit"), this);
    m_exit->setToolTip(QStringLiteral("确定以上的操作,并返回主菜单."));

    auto *boxes = new QGridLayout;
    boxes->addWidget(common::label(QStringLiteral("用户名"), QStringLiteral("Label5"), this), 0, 0);
    boxes->addWidget(m_name, 0, 1);
    boxes->addWidget(common::label(QStringLiteral("权  限"), QStringLiteral("Label1"), this), 1, 0);
    boxes->addWidget(m_right, 1, 1);
    boxes->addWidget(common::label(QStringLiteral("密  码"), QStringLiteral("Label4"), this), 2, 0);
    boxes->addWidget(m_password, 2, 1);
    boxes->setRowStretch(3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {m_add, m_delete, m_exit})
        buttons->addWidget(b);
    auto *layout = new QGridLayout(this);
    layout->addWidget(common::headerPanel(this, QStringLiteral("系统管理员级别密码维护窗口")), 0, 0,
                      1, 2);
    layout->addWidget(m_grid, 1, 0);
    layout->addLayout(boxes, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    m_grid->setMinimumWidth(360);
    resize(620, 380);

    connect(m_accounts, &store::ResultSet::currentChanged, this, [this] {
        // While adding, a row change must not overwrite the boxes holding the new account.
        if (!m_adding)
            showCurrent();
    });
    // textEdited fires only on the user's typing, so setText in showCurrent writes nothing back.
    connect(m_name, &QLineEdit::textEdited, this,
            [this](const QString &text) { storeField(kName, text); });
    // activated fires only on the user's pick, so setCurrentIndex in showCurrent writes nothing
    // back.
    connect(m_right, &QComboBox::activated, this,
            [this](int index) { storeField(kRight, m_right->itemText(index)); });
    connect(m_password, &QLineEdit::textEdited, this,
            [this](const QString &text) { storeField(kPassword, text); });
    connect(m_add, &QPushButton::clicked, this, &AccountWindow::addOrSave);
    connect(m_delete, &QPushButton::clicked, this, &AccountWindow::deleteOrCancel);
    connect(m_exit, &QPushButton::clicked, this, &AccountWindow::leave);

    // Starting in browse mode also sets the button labels and enables the grid.
    setAdding(false);
    // With no current row, showCurrent returns at once and the boxes stay empty.
    showCurrent();
    m_grid->setFocus();
}

void AccountWindow::showCurrent() {
    if (m_accounts->current() < 0)
        return;
    setText(m_name, m_accounts->value(kName).toString());
    m_right->setCurrentIndex(m_right->findText(m_accounts->value(kRight).toString()));
    // A stored password is kept hashed and cannot be shown: the box is emptied for a new one
    // when another account comes up, and keeps what is being typed into this one.
    const qint64 account = m_accounts->rowId(m_accounts->current());
    // For example, moving from account 3 to account 5, which has a stored password, empties the
    // box; refreshes that keep 5 current leave the typed text alone. An account with a null
    // password keeps whatever the box holds.
    if (account != m_passwordOf && !m_accounts->value(kPassword).isNull())
        setText(m_password, QString());
    m_passwordOf = account;
}

// Browse mode writes every change of a box straight into the current account; re-reading it
// shows the stored value again where a change was refused.
void AccountWindow::storeField(const QString &field, const QString &value) {
    // Nothing is stored while adding or with no current row; a new account is saved only by
    // addOrSave.
    if (m_adding || m_accounts->current() < 0)
        return;
    const qint64 key = m_accounts->rowId(m_accounts->current());
    common::tell(common::guarded(QStringLiteral("保存用户"),
                                 [&] { return m_book.setField(key, field, value); }));
    // The rows are re-read whatever the book's answer was.
    common::guarded(QStringLiteral("读取用户"), [&] { m_accounts->refresh(); });
}

void AccountWindow::addOrSave() {
    if (!m_adding) {
        setAdding(true);
        m_name->clear();
        // A new account starts with store::kFirstPassword in the box, and the user may overwrite
        // it.
        m_password->setText(QString::fromLatin1(store::kFirstPassword));
        m_name->setFocus();
        return;
    }
    // Adding mode ends whatever the outcome. An outcome with stayInMode only keeps the current row
    // from moving to the end.
    setAdding(false);
    const common::Outcome added = common::guarded(QStringLiteral("添加用户"), [&] {
        return m_book.add(m_name->text(), m_right->currentText(), m_password->text());
    });
    common::tell(added);
    common::guarded(QStringLiteral("读取用户"), [&] { m_accounts->refresh(); });
    if (!added.stayInMode)
        m_accounts->setCurrent(m_accounts->count() - 1); // the new account comes last
    // Since setAdding reset m_passwordOf, the password box is emptied here if the row has a stored
    // password.
    showCurrent();
}

void AccountWindow::deleteOrCancel() {
    if (m_adding) {
        setAdding(false);
        showCurrent();
        return;
    }
    // With no current row there is nothing to delete, so a reminder is shown.
    if (m_accounts->current() < 0) {
        common::Messages::current().remind(common::texts::kNothingToDelete);
        return;
    }
    const qint64 key = m_accounts->rowId(m_accounts->current());
    QString refusal;
    // A failed check stops here. A non-empty refusal is shown instead of deleting.
    if (!common::guarded(QStringLiteral("删除用户"), [&] { refusal = m_book.deleteRefusal(key); }))
        return;
    if (!refusal.isEmpty()) {
        common::Messages::current().remind(refusal);
        return;
    }
    // The user must confirm a deletion that names the account.
    if (!common::Messages::current().confirm(
            accounts::deleteQuestion(m_accounts->value(kName).toString())))
        return;
    common::tell(common::guarded(QStringLiteral("删除用户"), [&] { return m_book.remove(key); }));
    common::guarded(QStringLiteral("读取用户"), [&] { m_accounts->refresh(); });
}

void AccountWindow::leave() {
    common::guarded(QStringLiteral("整理用户"), [&] {
        // A non-empty text from tidyUp is shown as a reminder. accept runs even if tidyUp fails.
        const QString forced = accounts::tidyUp(m_db);
        if (!forced.isEmpty())
            common::Messages::current().remind(forced);
    });
    accept();
}

void AccountWindow::setAdding(bool adding) {
    m_adding = adding;
    m_passwordOf = -1; // the box held the new account's password
    m_add->setText(adding ? QStringLiteral("保存(&S)") : QStringLiteral("添加(&A)"));
    m_delete->setText(adding ? QStringLiteral("取消(&C)") : QStringLiteral("删除(&D)"));
    // While adding, the grid and the return button are disabled, so the row cannot change and the
    // dialog cannot be left with an unsaved account.
    m_grid->setEnabled(!adding);
    m_exit->setEnabled(!adding);
}

} // namespace shell
