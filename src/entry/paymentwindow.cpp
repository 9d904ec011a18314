/*
 * Runs the deposit or rent screen that a PaymentKind selects. It has a list of sp2 contracts
 * filtered by the search box, a second grid with the selected contract's payments, and a form for
 * one payment. Making a contract current reloads its payments through currentChanged, and typing
 * in the search box reselects the contracts and makes the first one current. Saves pass the form
 * through Payments::check before add or update. Printing builds the payment list report for the
 * selected contract.
 */
#include "entry/paymentwindow.h"

#include "common/core/clock.h"
#include "common/core/formats.h"
#include "common/core/session.h"
#include "common/core/texts.h"
#include "common/datepicker.h"
#include "common/editmodes.h"
#include "common/enterkey.h"
#include "common/formparts.h"
#include "common/gridmodel.h"
#include "common/guarded.h"
#include "common/messages.h"
#include "common/statuspanels.h"
#include "entry/core/grids.h"
#include "entry/core/numbertext.h"
#include "entry/core/paymentreport.h"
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

namespace entry {

using common::EditModes;
using common::Messages;
using common::Outcome;

PaymentWindow::PaymentWindow(store::Database &db, const PaymentKind &kind, QWidget *parent)
    : MaintenanceWindow(parent), m_db(db), m_kind(kind), m_payments(db, kind) {
    setObjectName(kind.table);
    setWindowTitle(kind.caption);
    setWindowState(Qt::WindowMaximized);
    resize(1000, 640);

    // Filled by activate() at the end of the constructor.
    m_contracts = new store::ResultSet(db, QStringLiteral("sp2"), {}, this);
    auto *contractModel = new common::GridModel(
        m_contracts,
        {{"khm", QStringLiteral("客户名称"), {}}, {"numa", QStringLiteral("合同号"), {}}},
        common::RowColours::Alternating, this);
    m_contractGrid = common::makeGrid(this, contractModel, m_contracts);
    m_contractGrid->setObjectName(QStringLiteral("DBGrid2"));
    m_contractGrid->setToolTip(QStringLiteral("双击当前客户,可以直接进入."));

    // An empty contract binds two empty strings, so until a contract is selected only rows with
    // empty khm and numa would match.
    m_rows = new store::ResultSet(db, kind.table, Payments::paymentsOf({}), this);
    auto *model =
        new common::GridModel(m_rows, paymentGrid(), common::RowColours::Alternating, this);
    m_grid = common::makeGrid(this, model, m_rows);

    m_customer = common::label({}, QStringLiteral("DBText1"), this);
    m_number = common::label({}, QStringLiteral("DBText2"), this);
    m_date = common::datePicker(QStringLiteral("d1"), common::Clock::today(), this);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("box1"));
    m_type->addItems({kCash, kBank});
    common::enterMovesFocus(m_type);
    m_amount = common::formBox(this, db,
                               {QStringLiteral("DBEdit3"), QStringLiteral("Label5"),
                                kind.amountCaption, 0, common::Entry::SignedNumber});
    m_search =
        common::formBox(this, db,
                        {QStringLiteral("Edit1"), QStringLiteral("Label6"),
                         QStringLiteral("输入客户名或合同号查询"), 0, common::Entry::Chinese});

    const common::MaintenanceButtons buttons =
        common::makeButtons(this, QStringLiteral("退出(&X)"));
    m_print = common::button(QStringLiteral("打印(&P)"), QStringLiteral("btn1_print"), this);
    buttons.row->insertWidget(1, m_print); // first after the stretch
    m_modes = new EditModes({buttons.edit,
                             buttons.add,
                             buttons.remove,
                             {m_contractGrid, m_grid, buttons.exit, m_print, m_search},
                             {m_amount},
                             {m_type, m_date}},
                            this);

    auto *form = new QGridLayout;
    int row = 0;
    const auto addRow = [&](QWidget *caption, QWidget *field) {
        form->addWidget(caption, row, 0);
        form->addWidget(field, row++, 1);
    };
    addRow(common::label(QStringLiteral("客户名称"), QStringLiteral("Label1"), this), m_customer);
    addRow(common::label(QStringLiteral("合同号"), QStringLiteral("Label2"), this), m_number);
    addRow(common::label(QStringLiteral("日期"), QStringLiteral("Label4"), this), m_date);
    addRow(common::label(QStringLiteral("交费类型"), QStringLiteral("Label3"), this), m_type);
    addRow(common::labelOf(m_amount), m_amount);
    form->setRowStretch(row, 1);
    auto *contracts = new QVBoxLayout;
    contracts->addWidget(m_contractGrid);
    contracts->addWidget(common::labelOf(m_search));
    contracts->addWidget(m_search);
    auto *body = new QHBoxLayout;
    // The contract list and the payments take two parts of the width each, and the form takes one.
    body->addLayout(contracts, 2);
    body->addWidget(m_grid, 2);
    body->addLayout(form, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(common::headerPanel(this, kind.caption));
    layout->addLayout(body);
    layout->addLayout(buttons.row);
    auto *statusBar = common::mirroredStatusBar(this);
    layout->addWidget(statusBar);

    // Connected before activate(), so that the first search's setCurrent(0) loads that contract's
    // payments.
    connect(m_contracts, &store::ResultSet::currentChanged, this, &PaymentWindow::loadPayments);
    connect(m_search, &QLineEdit::textChanged, this, &PaymentWindow::search);
    connect(m_print, &QPushButton::clicked, this, &PaymentWindow::print);

    activate();
    attach(buttons);
    // Users who only browse come for the search; it is ready to type in.
    if (!common::Session::mayEdit())
        m_search->setFocus();
}

master::Contract PaymentWindow::selected() const {
    if (m_contracts->current() < 0)
        return {};
    // Only customer and number are filled; every other Contract field stays at its default.
    master::Contract contract;
    contract.customer = m_contracts->value(QStringLiteral("khm")).toString();
    contract.number = m_contracts->value(QStringLiteral("numa")).toString();
    return contract;
}

void PaymentWindow::activate() {
    search(m_search->text());
}

void PaymentWindow::search(const QString &text) {
    common::guarded(QStringLiteral("查询合同"),
                    [&] { m_contracts->select(m_payments.contracts(text)); });
    // Making the first match current reloads its payments through currentChanged.
    m_contracts->setCurrent(0);
}

// The payments of the selected contract, the last one current.
void PaymentWindow::loadPayments() {
    common::guarded(QStringLiteral("读取交费记录"),
                    [&] { m_rows->select(Payments::paymentsOf(selected())); });
    // An empty list gives -1, leaving no row current.
    m_rows->setCurrent(m_rows->count() - 1);
    if (m_modes)
        m_modes->setHasRows(!m_rows->isEmpty());
}

void PaymentWindow::showCurrent() {
    const bool any = m_rows->current() >= 0;
    m_customer->setText(any ? m_rows->value(QStringLiteral("khm")).toString() : QString());
    m_number->setText(any ? m_rows->value(QStringLiteral("numa")).toString() : QString());
    // Without a row the date keeps its last value, while the other fields are cleared.
    if (any)
        m_date->setDate(store::toDate(m_rows->value(QStringLiteral("datea"))));
    // findText gives -1 for a stored type the list lacks, leaving the combo empty; entered() then
    // keeps the stored type.
    m_type->setCurrentIndex(any ? m_type->findText(m_rows->value(QStringLiteral("lx")).toString())
                                : -1);
    m_amount->setText(any ? common::formatNumber(m_rows->value(QStringLiteral("a1")),
                                                 QLatin1String(common::format::kMoney))
                          : QString());
}

PaymentEntry PaymentWindow::entered() const {
    // A stored kind the list does not offer stays unless another is chosen.
    const QString type = m_type->currentIndex() >= 0
                             ? m_type->currentText()
                             : m_rows->value(QStringLiteral("lx")).toString();
    // The amount goes as typed; check() does the reading.
    return {m_date->date(), type, m_amount->text()};
}

void PaymentWindow::beginAdd() {
    // Taken from the contract list's current row, since the new payment has no row of its own yet.
    const master::Contract contract = selected();
    m_modes->setMode(EditModes::Mode::Add);
    const PaymentEntry proposed = Payments::proposed();
    m_customer->setText(contract.customer);
    m_number->setText(contract.number);
    m_date->setDate(proposed.date);
    m_type->setCurrentText(proposed.type);
    m_amount->setText(proposed.amount);
    m_date->setFocus();
}

void PaymentWindow::beginEdit() {
    m_modes->setMode(EditModes::Mode::Edit);
    // Shown through editText for typing, rather than in the money format that showCurrent uses.
    m_amount->setText(editText(m_rows->value(QStringLiteral("a1"))));
    m_date->setFocus();
}

void PaymentWindow::save(bool adding) {
    const PaymentCheck checked = m_payments.check(entered());
    if (!checked.payment) {
        // Focus goes to the amount, the only field check() can refuse.
        finishSave(Outcome::refuse(checked.refusal));
        m_amount->setFocus();
        return;
    }
    // Both are taken before writeSave runs the lambda: add writes under the selected contract,
    // while update keeps the row's own contract.
    const master::Contract contract = selected();
    const store::RowAsRead row = currentRow();
    writeSave(QStringLiteral("保存交费记录"), adding, [&] {
        return adding ? m_payments.add(contract, *checked.payment)
                      : m_payments.update(row, *checked.payment);
    });
}

void PaymentWindow::remove() {
    removeCurrent(QStringLiteral("删除交费记录"), QStringLiteral("khm"),
                  [&] { return m_payments.remove(currentRow()); });
}

void PaymentWindow::print() {
    const master::Contract contract = selected();
    // The report is built inside the sequence, for the contract that was selected when printing
    // began.
    if (print::runPrintSequence([&] { return paymentListReport(m_db, m_kind, contract); },
                                {this, m_grid, common::texts::kNothingToPrint}))
        activate(); // the screen is active again once the preview has closed
}

} // namespace entry
