/*
 * Builds the base dialog for choosing an open contract from `sp2`. A result set filtered by
 * openContracts() feeds a grid, and the search box re-selects that set as the user types. 确定,
 * Enter or a double click passes the current contract to the subclass's confirm(). The hooks
 * contractChanged, reloaded and readyToConfirm let a subclass follow the current row, refresh its
 * own controls and veto a confirm. m_keep, set through keepAsItWas() during confirm(), decides
 * whether ok() ends by reloading the list.
 */
#include "master/contractchooser.h"

#include "common/formparts.h"
#include "common/gridmodel.h"
#include "common/guarded.h"
#include "common/messages.h"
#include "master/core/opencontracts.h"
#include "store/resultset.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <utility>

namespace master {

ContractChooser::ContractChooser(store::Database &db, const Texts &texts, QWidget *parent)
    : QDialog(parent, common::kNoBorderIcons), m_db(db), m_texts(texts) {
    setObjectName(texts.name);
    setWindowTitle(texts.caption);
    resize(760, 520);

    // The set starts on openContracts() with no search text, the same selection that reload()
    // uses.
    m_rows = new store::ResultSet(db, QStringLiteral("sp2"), openContracts(), this);
    auto *model = new common::GridModel(
        m_rows, {{"khm", QStringLiteral("客户名称"), {}}, {"numa", QStringLiteral("合同号"), {}}},
        common::RowColours::Alternating, this);
    m_grid = common::makeGrid(this, model, m_rows);
    m_grid->setToolTip(QStringLiteral("双击当前客户,可以直接进入."));
    m_search =
        common::formBox(this, db,
                        {QStringLiteral("Edit1"), QStringLiteral("Label5"),
                         QStringLiteral("输入客户名或合同号查询"), 0, common::Entry::Chinese});
    auto *ok = common::button(QStringLiteral("确定(&Y)"), QStringLiteral("btn1_add"), this);
    auto *exit = common::button(QStringLiteral("退出(&X)"), QStringLiteral("btn1_exit"), this);

    m_extra = new QGridLayout;
    auto *right = new QVBoxLayout;
    right->addLayout(m_extra);
    right->addStretch();
    right->addWidget(common::labelOf(m_search));
    right->addWidget(m_search);
    auto *body = new QHBoxLayout;
    body->addWidget(m_grid, 3);
    body->addLayout(right, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(exit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        common::headerPanel(this, texts.header.isEmpty() ? texts.caption : texts.header));
    layout->addLayout(body);
    layout->addLayout(buttons);

    // The change is forwarded only while rows exist, so contractChanged() never receives the empty
    // Contract that current() returns for an empty list.
    connect(m_rows, &store::ResultSet::currentChanged, this, [this] {
        if (hasContracts())
            contractChanged(current());
    });
    connect(m_search, &QLineEdit::textChanged, this, &ContractChooser::search);
    connect(m_grid, &QTableView::doubleClicked, this, &ContractChooser::ok);
    connect(ok, &QPushButton::clicked, this, &ContractChooser::ok);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

void ContractChooser::contractChanged(const Contract &) {}

void ContractChooser::reloaded() {}

bool ContractChooser::readyToConfirm() {
    return true;
}

void ContractChooser::reload() {
    {
        // Blocking textChanged stops clear() from running search(""), which would select again and
        // make row 0 current before the last row is chosen below.
        const QSignalBlocker quiet(m_search);
        m_search->clear();
    }
    common::guarded(QStringLiteral("读取合同"), [&] { m_rows->select(openContracts()); });
    // The last row becomes current; on an empty set this is -1.
    m_rows->setCurrent(m_rows->count() - 1);
    if (hasContracts())
        contractChanged(current());
    reloaded();
    m_search->setFocus();
}

Contract ContractChooser::current() const {
    if (!hasContracts())
        return {};
    return contractAt(*m_rows, m_rows->current());
}

bool ContractChooser::hasContracts() const {
    return !m_rows->isEmpty();
}

void ContractChooser::search(const QString &text) {
    common::guarded(QStringLiteral("查询合同"), [&] { m_rows->select(openContracts(text)); });
    // After each search the first match becomes current, unlike reload(), which picks the last
    // row.
    m_rows->setCurrent(0);
}

void ContractChooser::ok() {
    if (!readyToConfirm())
        return;
    // With nothing listed, clearing the search fires search(""), which lists all open contracts
    // again.
    if (!hasContracts()) {
        common::Messages::current().remind(m_texts.noContract);
        m_search->clear();
        m_search->setFocus();
        return;
    }
    // The flag is cleared before confirm() so that only a keepAsItWas() made during this confirm
    // counts. std::exchange reads and resets the flag in one step, and a kept chooser skips the
    // reload that would wipe the user's search and choice.
    m_keep = false;
    confirm(current());
    if (!std::exchange(m_keep, false))
        reload();
}

} // namespace master
