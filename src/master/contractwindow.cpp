/*
 * Maintains the `sp2` contracts in a MaintenanceWindow: a grid over a result set, boxes for
 * customer, number, settled flag and period, and an EditModes object that groups the buttons and
 * boxes by mode. The base class drives beginAdd, beginEdit, save, remove and showCurrent. This
 * class reads the boxes into a Contract, and Contracts does the checks and writes. beginEdit keeps
 * the row in m_before so that update can rename dependent rows by the old customer and number. The
 * period pickers follow both the settled flag and the mode, and printing lists the contracts that
 * match the current search text.
 */
#include "master/contractwindow.h"

#include "common/core/texts.h"
#include "common/datepicker.h"

#include "common/core/clock.h"
#include "common/core/session.h"
#include "common/editmodes.h"
#include "common/enterkey.h"
#include "common/formparts.h"
#include "common/gridmodel.h"
#include "common/guarded.h"
#include "common/messages.h"
#include "common/statuspanels.h"
#include "master/core/contractlistreport.h"
#include "master/core/grids.h"
#include "print/printsequence.h"
#include "store/resultset.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

namespace master {

using common::EditModes;
using common::Messages;

ContractWindow::ContractWindow(store::Database &db, QWidget *parent)
    : MaintenanceWindow(parent), m_db(db), m_contracts(db) {
    setObjectName(QStringLiteral("sp2"));
    setWindowTitle(QStringLiteral("请选择需要录入数据的客户"));
    setWindowState(Qt::WindowMaximized);
    resize(1000, 640);

    m_rows = new store::ResultSet(db, QStringLiteral("sp2"), {}, this);
    m_model = new common::GridModel(m_rows, contractGrid(), common::RowColours::Alternating, this);
    m_grid = common::makeGrid(this, m_model, m_rows);

    m_customer = common::formBox(this, db,
                                 {QStringLiteral("DBEdit1"), QStringLiteral("Label1"),
                                  QStringLiteral("客户名称"), 30, common::Entry::Chinese});
    m_number = common::formBox(
        this, db,
        {QStringLiteral("DBEdit2"), QStringLiteral("Label2"), QStringLiteral("合同号"), 10});
    auto *settledLabel = new QLabel(QStringLiteral("是否结帐"), this);
    settledLabel->setObjectName(QStringLiteral("Label3"));
    m_settled = new QComboBox(this);
    m_settled->setObjectName(QStringLiteral("box1"));
    m_settled->addItems({kSettled, kOpen});
    m_begin = common::datePicker(QStringLiteral("d1"), common::Clock::today(), this);
    m_end = common::datePicker(QStringLiteral("d2"), common::Clock::today(), this);
    m_search =
        common::formBox(this, db,
                        {QStringLiteral("Edit1"), QStringLiteral("Label5"),
                         QStringLiteral("输入客户名或合同号查询"), 0, common::Entry::Chinese});
    m_searchLabel = common::labelOf(m_search);

    const common::MaintenanceButtons buttons =
        common::makeButtons(this, QStringLiteral("退出(&X)"));
    m_print = common::button(QStringLiteral("打印(&P)"), QStringLiteral("btn1_print"), this);
    // The print button goes just ahead of the button row's last widget.
    buttons.row->insertWidget(buttons.row->count() - 1, m_print);
    m_modes = new EditModes({buttons.edit,
                             buttons.add,
                             buttons.remove,
                             {m_grid, buttons.exit, m_print},
                             {m_customer, m_number},
                             {m_settled, m_begin, m_end}},
                            this);

    auto *form = new QGridLayout;
    form->addWidget(common::labelOf(m_customer), 0, 0);
    form->addWidget(m_customer, 0, 1, 1, 4);
    form->addWidget(common::labelOf(m_number), 1, 0);
    form->addWidget(m_number, 1, 1, 1, 4);
    form->addWidget(settledLabel, 2, 0);
    form->addWidget(m_settled, 2, 1, 1, 4);
    const auto label = [this](const QString &name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    form->addWidget(label(QStringLiteral("Label4"), QStringLiteral("租赁期限从")), 3, 0);
    form->addWidget(m_begin, 3, 1);
    form->addWidget(label(QStringLiteral("Label6"), QStringLiteral("到")), 3, 2);
    form->addWidget(m_end, 3, 3);
    form->addWidget(label(QStringLiteral("Label7"), QStringLiteral("止")), 3, 4);
    form->addWidget(m_searchLabel, 5, 0, 1, 5);
    form->addWidget(m_search, 6, 0, 1, 5);
    // Row 4 is left empty and stretched, which pushes the search label and box in rows 5 and 6 to
    // the bottom of the form.
    form->setRowStretch(4, 1);
    auto *body = new QHBoxLayout;
    body->addWidget(m_grid, 3);
    body->addLayout(form, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(common::headerPanel(this, QStringLiteral("合同号管理系统")));
    layout->addLayout(body);
    layout->addLayout(buttons.row);
    auto *statusBar = common::mirroredStatusBar(this);
    layout->addWidget(statusBar);

    common::enterMovesFocus(m_settled);
    // Each change of the flag decides again whether the period may be edited.
    connect(m_settled, &QComboBox::currentTextChanged, this, &ContractWindow::followSettledFlag);
    connect(m_search, &QLineEdit::textChanged, this, &ContractWindow::search);
    connect(m_print, &QPushButton::clicked, this, &ContractWindow::print);

    attach(buttons);
    // The search is for users who only browse; it gets the focus, ready to type in.
    const bool browsesOnly = !common::Session::mayEdit();
    m_search->setVisible(browsesOnly);
    m_searchLabel->setVisible(browsesOnly);
    if (browsesOnly)
        m_search->setFocus();
}

Contract ContractWindow::current() const {
    // A negative current row means none is current; the default Contract then has empty names,
    // kOpen and invalid dates.
    if (m_rows->current() < 0)
        return {};
    return contractAt(*m_rows, m_rows->current());
}

Contract ContractWindow::entered() const {
    return {m_customer->text(), m_number->text(), m_settled->currentText(), m_begin->date(),
            m_end->date()};
}

void ContractWindow::showCurrent() {
    const Contract contract = current();
    m_customer->setText(contract.customer);
    m_number->setText(contract.number);
    // An empty flag is shown as open, since the combo holds only kSettled and kOpen.
    m_settled->setCurrentText(contract.settled.isEmpty() ? kOpen : contract.settled);
    showDates();
}

void ContractWindow::showDates() {
    const Contract contract = current();
    // Invalid dates, as the empty Contract has, leave each picker at the date it already shows.
    if (contract.begin.isValid())
        m_begin->setDate(contract.begin);
    if (contract.end.isValid())
        m_end->setDate(contract.end);
}

void ContractWindow::followSettledFlag() {
    // A settled contract keeps its period.
    const bool open = m_settled->currentText() != kSettled;
    // The check on m_modes covers calls made before it points to an EditModes. In browse mode both
    // pickers are disabled whatever the flag; while editing, a contract marked 是 also disables
    // them.
    const bool editing = m_modes && m_modes->mode() != EditModes::Mode::Browse;
    m_begin->setEnabled(editing && open);
    m_end->setEnabled(editing && open);
}

// The first contract found becomes current; the boxes then show it, period included.
void ContractWindow::search(const QString &text) {
    common::guarded(QStringLiteral("查询合同"), [&] { m_rows->select(Contracts::search(text)); });
    // On an empty result this sets row 0 anyway, and current() then yields the empty Contract that
    // showCurrent puts in the boxes.
    m_rows->setCurrent(0);
    m_modes->setHasRows(!m_rows->isEmpty());
    showCurrent();
}

void ContractWindow::beginAdd() {
    m_modes->setMode(EditModes::Mode::Add);
    m_customer->clear();
    m_number->clear();
    // Add mode is set before followSettledFlag so that the new, open contract gets both pickers
    // enabled. The pickers keep whatever dates they already show.
    m_settled->setCurrentText(kOpen);
    followSettledFlag();
    m_customer->setFocus();
}

void ContractWindow::beginEdit() {
    // The row is captured before the mode changes, so its original customer and number let update
    // find every row that copied them.
    m_before = current();
    m_modes->setMode(EditModes::Mode::Edit);
    followSettledFlag();
    m_customer->setFocus();
}

void ContractWindow::save(bool adding) {
    // The row is read before the write so that update and remove can refuse when another desk
    // changed it in the meantime.
    const store::RowAsRead row = currentRow();
    const Contract contract = entered();
    const Outcome outcome = common::guarded(QStringLiteral("保存合同"), [&] {
        return adding ? m_contracts.add(contract) : m_contracts.update(row, m_before, contract);
    });
    // After an add, the new row is located by its trimmed number, the form in which add stores it.
    if (finishSave(outcome) && adding && outcome.ok())
        m_rows->locate({QStringLiteral("numa")}, {contract.number.trimmed()});
}

void ContractWindow::remove() {
    const Contract contract = current();
    // The open-contract refusal applies only when a row is current; with no row, the empty-list
    // reminder below answers instead.
    if (m_rows->current() >= 0) {
        if (const QString refusal = Contracts::deletionRefusal(contract); !refusal.isEmpty()) {
            Messages::current().remind(refusal);
            return;
        }
    }
    if (m_rows->isEmpty()) {
        Messages::current().remind(common::texts::kNothingToDelete);
        return;
    }
    if (!Messages::current().confirm(
            QStringLiteral("真的要删除[%1]这个数据吗？").arg(contract.customer)))
        return;
    // Movements are looked up outside the write transaction; remove() checks again inside it and
    // refuses if some arrived since.
    bool withTransactions = false;
    if (!common::guarded(QStringLiteral("删除合同"),
                         [&] { withTransactions = m_contracts.hasMovements(contract.number); }))
        return;
    // A second confirmation is asked only when movements exist, because accepting it deletes them
    // with the contract.
    if (withTransactions && !Messages::current().confirm(QStringLiteral(
                                "数据库中有数据，如果您选择确定删除，将删除当前客户的所有数据")))
        return;
    common::tell(common::guarded(QStringLiteral("删除合同"), [&] {
        return m_contracts.remove(currentRow(), contract.number, withTransactions);
    }));
    afterWrite();
}

void ContractWindow::print() {
    // The list prints what the grid shows: all contracts, or those of the current search.
    print::runPrintSequence([this] { return contractListReport(m_db, m_search->text()); },
                            {this, m_grid, common::texts::kNothingToPrint});
}

} // namespace master
