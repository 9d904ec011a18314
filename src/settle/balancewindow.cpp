/*
 * A dialog that lists contracts on the left and, on the right, the customer-balance rows stored in
 * czbtem. Typing in the search box lists contracts again from all scopes. 统计 computes the balance
 * of exactly the contracts now listed, in the checked order, stores it in czbtem and shows it. A
 * change of order sorts the stored rows again, but only once a count has run. Printing builds the
 * report from czbtem in the checked order. The print button is enabled only while a count has left
 * rows to show.
 */
#include "settle/balancewindow.h"

#include "common/core/formats.h"
#include "common/core/texts.h"
#include "common/formparts.h"
#include "common/gridmodel.h"
#include "common/guarded.h"
#include "common/statuspanels.h"
#include "print/printsequence.h"
#include "settle/core/balancereport.h"
#include "settle/summarycontracts.h"
#include "store/resultset.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace settle {

BalanceWindow::BalanceWindow(store::Database &db, QWidget *parent) : QDialog(parent), m_db(db) {
    setObjectName(QStringLiteral("kccx1"));
    setWindowTitle(QStringLiteral("客户租赁材料结余数据查询"));
    resize(960, 600);

    m_contracts = new SummaryContracts(
        db, {{"numa", QStringLiteral("合同号"), {}}, {"khm", QStringLiteral("客户名称"), {}}},
        this);
    m_contracts->grid()->setObjectName(QStringLiteral("DBGrid2"));
    // czbtem holds whatever was computed last; the list shows nothing until it is counted here.
    m_rows = new store::ResultSet(db, QStringLiteral("czbtem"), store::Selection::none(), this);
    auto *model = new common::GridModel(m_rows,
                                        {{"khm", QStringLiteral("客户名称"), {}},
                                         {"namea", QStringLiteral("材料名称"), {}},
                                         common::amountColumn("a1", QStringLiteral("已租数量")),
                                         common::amountColumn("a2", QStringLiteral("已还数量")),
                                         common::amountColumn("a3", QStringLiteral("结余数量"))},
                                        common::RowColours::Alternating, this);
    m_grid = common::makeGrid(this, model, m_rows);
    m_search =
        common::formBox(this, db,
                        {QStringLiteral("Edit1"), QStringLiteral("Label5"),
                         QStringLiteral("输入客户名或合同号查询"), 0, common::Entry::Chinese});
    auto *orderBox = new QGroupBox(QStringLiteral("排序方式"), this);
    orderBox->setObjectName(QStringLiteral("check1"));
    auto *byCustomer = new QRadioButton(QStringLiteral("客户名称"), orderBox);
    auto *byMaterial = new QRadioButton(QStringLiteral("材料名称"), orderBox);
    m_order = new QButtonGroup(this);
    // The button ids are the BalanceOrder values, so order() can turn checkedId() straight back
    // into an order.
    m_order->addButton(byCustomer, int(BalanceOrder::Customer));
    m_order->addButton(byMaterial, int(BalanceOrder::Material));
    // One button is checked from the start, so checkedId() names a real order even before the user
    // clicks either.
    byCustomer->setChecked(true);
    auto *orderLayout = new QHBoxLayout(orderBox);
    orderLayout->addWidget(byCustomer);
    orderLayout->addWidget(byMaterial);
    m_print = common::button(QStringLiteral("打印(&P)"), QStringLiteral("btn1_edit"), this);
    // Stays disabled until count() leaves rows, since czbtem may hold rows of some other
    // computation.
    m_print->setEnabled(false);
    auto *countButton =
        common::button(QStringLiteral("统计(&A)"), QStringLiteral("btn1_add"), this);
    auto *exit = common::button(QStringLiteral("返回(&X)"), QStringLiteral("btn1_exit"), this);

    auto *left = new QVBoxLayout;
    left->addWidget(m_contracts->grid());
    left->addWidget(common::labelOf(m_search));
    left->addWidget(m_search);
    auto *body = new QHBoxLayout;
    // Stretch factors give the contract list two parts of the width and the balance grid five.
    body->addLayout(left, 2);
    body->addWidget(m_grid, 5);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(orderBox);
    buttons->addStretch();
    for (QPushButton *button : {m_print, countButton, exit})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(common::headerPanel(this, QStringLiteral("客户租赁材料结余数据查询")));
    layout->addLayout(body);
    layout->addLayout(buttons);
    auto *statusBar = common::mirroredStatusBar(this);
    layout->addWidget(statusBar);

    connect(m_search, &QLineEdit::textChanged, this, &BalanceWindow::search);
    connect(m_order, &QButtonGroup::idClicked, this, &BalanceWindow::sort);
    connect(countButton, &QPushButton::clicked, this, &BalanceWindow::count);
    connect(m_print, &QPushButton::clicked, this, &BalanceWindow::print);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);

    m_search->setFocus();
}

BalanceOrder BalanceWindow::order() const {
    // Valid only because of the ids given at addButton.
    return BalanceOrder(m_order->checkedId());
}

// The list opens with the open contracts; a search, or clearing one, looks through all of them,
// settled ones too.
void BalanceWindow::search(const QString &text) {
    m_contracts->select(ContractScope::All, text);
}

void BalanceWindow::count() {
    // m_counted is set only after runCustomerBalance returns, so a count that throws leaves sort()
    // inert unless an earlier count succeeded.
    common::guarded(QStringLiteral("统计客户结余"), [&] {
        // Uses listed(), so a search narrows which contracts are counted; the rows come back
        // already sorted by order().
        runCustomerBalance(m_db, m_contracts->listed(), order());
        m_counted = true;
        m_rows->select({}); // the rows in the order stored, which is the order shown
    });
    // Outside the guarded block, so the button follows whatever m_rows holds even when the count
    // failed.
    m_print->setEnabled(!m_rows->isEmpty());
}

void BalanceWindow::sort() {
    // Before a count, czbtem may still hold rows that are not this list's, so nothing is
    // rewritten.
    if (m_counted)
        common::guarded(QStringLiteral("排序"), [&] {
            // The stored rows are rewritten in the new order and the grid re-reads them; the print
            // template chosen later uses the same order().
            sortCustomerBalance(m_db, order());
            m_rows->refresh();
        });
}

void BalanceWindow::print() {
    // The report is built inside the sequence, so a store failure while reading czbtem is shown
    // there and nothing prints; order() picks the template at the moment of printing.
    print::runPrintSequence([this] { return balanceReport(m_db, order()); },
                            {this, m_grid, common::texts::kNothingToPrint});
}

} // namespace settle
