/*
 * Lays out the statement dialog: a grid over the opened statement's rows, four read-only charge
 * sums, a material chooser, boxes for the contract's extra charge and remark, and two print
 * settings. Each box is stored when the focus leaves it, before printing and when the dialog
 * closes; the print settings are stored as the user changes them. recompute reruns the statement
 * for all materials or one and refills the grid, and the window recomputes each time it is
 * activated again, except on its first activation and after a failed run.
 */
#include "settle/statementwindow.h"

#include "master/core/materials.h"

#include "common/core/texts.h"
#include "common/formparts.h"
#include "common/guarded.h"
#include "common/messages.h"
#include "common/statuspanels.h"
#include "print/printsequence.h"
#include "settle/core/catalogueprices.h"
#include "settle/core/contractextras.h"
#include "settle/core/printsettings.h"
#include "settle/core/statementfigures.h"
#include "settle/core/statementreport.h"
#include "settle/core/worktable.h"
#include "settle/leaving.h"
#include "settle/statementgrid.h"
#include "store/resultset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace settle {
namespace {

// formBox gets the object names of the box and of its label and the label's text; the sum is shown
// as sumText formats it and cannot be edited.
QLineEdit *sumBox(QWidget *parent, store::Database &db, const char *name, const char *label,
                  const char *labelName, double sum) {
    QLineEdit *box = common::formBox(
        parent, db, {QLatin1String(name), QLatin1String(labelName), QString::fromUtf8(label)});
    box->setReadOnly(true);
    box->setText(sumText(sum));
    return box;
}

} // namespace

StatementWindow::StatementWindow(store::Database &db, OpenedStatement statement, QWidget *parent)
    : QDialog(parent, common::kCloseBoxOnly | Qt::WindowMaximizeButtonHint), m_db(db),
      m_statement(std::move(statement)) {
    setObjectName(QStringLiteral("czbcx"));
    setWindowTitle(QStringLiteral("租赁材料数据统计系统"));
    setWindowState(Qt::WindowMaximized);
    // With the window maximized, this is the size it takes when it is restored.
    resize(1100, 700);

    // The grid shows the rows the opening just computed and wrote, rather than reading thousands
    // of them back from the work table.
    m_rows = new store::ResultSet(db, tableName(m_statement.result.shownTable), workColumns(),
                                  workRows(m_statement.result.rows), this);
    m_grid = makeStatementGrid(this, m_rows);

    const Charges &charges = m_statement.charges;
    QLineEdit *deposits = sumBox(this, db, "Edit1", "预收押金", "Label1", charges.deposits);
    QLineEdit *rentPaid = sumBox(this, db, "Edit2", "已交租金", "Label2", charges.rentPaid);
    QLineEdit *repairs = sumBox(this, db, "Edit3", "维 修 费", "Label3", charges.repairs);
    QLineEdit *compensation = sumBox(this, db, "Edit4", "赔偿费", "Label4", charges.compensation);

    m_material = new QComboBox(this);
    m_material->setObjectName(QStringLiteral("com1"));
    m_material->setMaxVisibleItems(30);
    m_material->setMinimumContentsLength(8);
    auto *materialLabel =
        common::label(QStringLiteral("分类统计名称"), QStringLiteral("Label5"), this);
    m_chargeName = common::formBox(this, db,
                                   {QStringLiteral("Edit5"), QStringLiteral("Label6"),
                                    QStringLiteral("其它收费名称"), 30, common::Entry::Chinese});
    m_chargeAmount =
        common::formBox(this, db,
                        {QStringLiteral("Edit6"), QStringLiteral("Label7"),
                         QStringLiteral("其它收费金额"), 0, common::Entry::SignedNumber});
    m_remark = common::formBox(this, db,
                               {QStringLiteral("Edit8"), QStringLiteral("Label8"),
                                QStringLiteral("备注"), 120, common::Entry::Chinese});
    m_remark->setToolTip(QStringLiteral("在此输入备注信息,将打印在明细表中的备注栏中."));

    // The height only steps with the arrows; typing into it is refused.
    m_rowHeight = new QSpinBox(this);
    m_rowHeight->setObjectName(QStringLiteral("UpDown5"));
    m_rowHeight->setRange(kMinRowHeight, kMaxRowHeight);
    // The spin box's inner line edit is looked up among its children; if none is found, the height
    // stays typeable.
    if (auto *shown = m_rowHeight->findChild<QLineEdit *>()) {
        shown->setObjectName(QStringLiteral("Edit7"));
        shown->setReadOnly(true);
    }
    auto *heightLabel =
        common::label(QStringLiteral("调整打印表格高度"), QStringLiteral("Label9"), this);
    m_chargesSummary = new QCheckBox(QStringLiteral("打印押金等栏"), this);
    m_chargesSummary->setObjectName(QStringLiteral("CheckBox1"));

    auto *all = common::button(QStringLiteral("全部统计(&A)"), QStringLiteral("btn1_add"), this);
    auto *print = common::button(QStringLiteral("打印(&P)"), QStringLiteral("btn1_del"), this);
    auto *exit = common::button(QStringLiteral("返回(&X)"), QStringLiteral("btn1_exit"), this);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    auto *form = new QGridLayout(panel);
    // Puts a label right-aligned in `column` and its box in the next column, spanning `span`
    // columns, so each pair takes two grid columns.
    const auto place = [form](QWidget *label, QWidget *box, int row, int column, int span = 1) {
        form->addWidget(label, row, column, Qt::AlignRight);
        form->addWidget(box, row, column + 1, 1, span);
    };
    place(common::labelOf(deposits), deposits, 0, 0);
    place(common::labelOf(rentPaid), rentPaid, 0, 2);
    place(common::labelOf(repairs), repairs, 0, 4);
    place(common::labelOf(compensation), compensation, 0, 6);
    place(materialLabel, m_material, 0, 8);
    place(common::labelOf(m_chargeName), m_chargeName, 1, 0);
    place(common::labelOf(m_chargeAmount), m_chargeAmount, 1, 2);
    place(common::labelOf(m_remark), m_remark, 1, 4, 5);
    place(heightLabel, m_rowHeight, 2, 0);
    form->addWidget(m_chargesSummary, 2, 2, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {all, print, exit})
        buttons->addWidget(button);
    // The buttons share row 2 with the height and the check box, from column 4 across six columns.
    form->addLayout(buttons, 2, 4, 1, 6);

    auto *statusBar = common::mirroredStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(common::headerPanel(this, statementCaption(m_statement.contract)));
    layout->addWidget(m_grid, 1);
    layout->addWidget(panel);
    layout->addWidget(statusBar);

    // One guarded step covers every read, so boxes and settings are filled in this order up to a
    // read that fails.
    common::guarded(QStringLiteral("读取合同和设置"), [&] {
        m_material->addItems(master::catalogueNames(db));
        const ContractExtras extras = readExtras(db, m_statement.contract);
        m_chargeName->setText(extras.chargeName);
        m_chargeAmount->setText(sumText(extras.chargeAmount));
        m_remark->setText(extras.remark);
        const PrintSettings settings = readPrintSettings(db);
        // Set before the valueChanged connection below exists, so loading the height does not
        // store it back.
        m_rowHeight->setValue(settings.rowHeight);
        m_chargesSummary->setChecked(settings.chargesSummary);
    });
    // Starting with no material selected, the box matches a statement of all materials.
    m_material->setCurrentIndex(-1);

    // activated fires only on a user's choice, so setCurrentIndex(-1) in recompute never starts
    // another computation.
    connect(m_material, &QComboBox::activated, this,
            [this](int index) { recompute(m_material->itemText(index)); });
    connect(all, &QPushButton::clicked, this, [this] { recompute(); });
    connect(print, &QPushButton::clicked, this, &StatementWindow::print);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    // Each box is stored when the focus leaves it for another control of this window; done and
    // print cover a box that still holds the focus.
    whenLeft(m_chargeName, [this] { storeChargeName(); });
    whenLeft(m_chargeAmount, [this] { storeChargeAmount(); });
    whenLeft(m_remark, [this] { storeRemark(); });
    connect(m_rowHeight, &QSpinBox::valueChanged, this, [this](int height) {
        common::guarded(QStringLiteral("保存打印表格高度"), [&] { storeRowHeight(m_db, height); });
    });
    // clicked, unlike toggled, fires only on the user's action, so setChecked while loading stores
    // nothing.
    connect(m_chargesSummary, &QCheckBox::clicked, this, [this](bool printed) {
        common::guarded(QStringLiteral("保存打印设置"),
                        [&] { storeChargesSummary(m_db, printed); });
    });
}

bool StatementWindow::event(QEvent *event) {
    // Whatever changed while another window was in front (a payment, a price) shows at once.
    // After a failure, closing its error box activates the window again: it waits for
    // 全部统计 then, rather than showing the same error for ever.
    // The activation that comes with the window's first showing follows the opening's own
    // computation at once, and is not repeated.
    if (event->type() == QEvent::Show && !m_shownBefore) {
        m_shownBefore = true;
        m_justOpened = true;
    } else if (event->type() == QEvent::WindowActivate && !std::exchange(m_justOpened, false) &&
               !m_failed) {
        // Reached on activation only when m_justOpened was already false, std::exchange clearing
        // it on the way, and the last run did not fail; a later successful run from 全部统计 or the
        // material box clears m_failed.
        recompute();
    }
    // Every event still goes on to QDialog, including the ones that start a recompute.
    return QDialog::event(event);
}

void StatementWindow::done(int result) {
    // A box still being typed in keeps what was typed, however the window is closed.
    storeTypedBoxes();
    QDialog::done(result);
}

bool StatementWindow::storeTypedBoxes() {
    // Only a refused or unstored amount makes the result false; the name and remark are stored
    // without a result.
    bool stored = true;
    // Typing sets the modified flag and each store method clears it, so a box unchanged since it
    // was last stored is not stored again.
    if (m_chargeName->isModified())
        storeChargeName();
    if (m_chargeAmount->isModified())
        stored = storeChargeAmount();
    if (m_remark->isModified())
        storeRemark();
    return stored;
}

void StatementWindow::recompute(const QString &material) {
    // The request is copied and written back only after the run succeeds, so a failed run keeps
    // the previous request, result and grid.
    StatementRequest request = m_statement.request;
    request.material = material;
    m_failed = !common::guarded(QStringLiteral("统计租赁数据"), [&] {
        m_statement.result = runStatement(m_db, request);
        m_statement.request = request;
        // The grid takes the computed rows in workColumns() order, the same order the work table
        // is written in.
        m_rows->showWritten(workColumns(), workRows(m_statement.result.rows));
    });
    // The box names the material the grid shows, and none when it shows them all.
    if (!m_failed && material.isEmpty())
        m_material->setCurrentIndex(-1);
}

void StatementWindow::print() {
    // What is typed in a box prints, even when an accelerator pressed 打印 while the box still
    // had the focus; a refused amount prints nothing.
    if (!storeTypedBoxes())
        return;
    // Checked before anything is stored for the print.
    if (m_statement.result.rows.isEmpty()) {
        common::Messages::current().remind(common::texts::kNothingToPrint);
        return;
    }
    // The report is built inside the print sequence through the callable; the grid, the
    // nothing-to-print text and the caption go with it.
    print::runPrintSequence(
        [this] { return statementReport(m_db, m_statement); },
        {this, m_grid, common::texts::kNothingToPrint, QStringLiteral("打印结算单")});
}

void StatementWindow::storeChargeName() {
    // A blank name becomes kOtherCharge, so the box never stays blank and a blank name is never
    // stored.
    if (m_chargeName->text().trimmed().isEmpty())
        m_chargeName->setText(kOtherCharge);
    // Cleared before storing, so a store that fails is not tried again when the dialog closes.
    m_chargeName->setModified(false);
    common::guarded(QStringLiteral("保存其它收费名称"), [&] {
        settle::storeChargeName(m_db, m_statement.contract, m_chargeName->text());
    });
}

bool StatementWindow::storeChargeAmount() {
    // Cleared first, so a refused or failed amount is not checked again by done or print until it
    // is typed anew.
    m_chargeAmount->setModified(false);
    if (const common::Outcome refused = common::checkNumberBoxes({m_chargeAmount}); !refused.ok()) {
        common::tell(refused);
        // What the box shows is what is stored and printed.
        common::guarded(QStringLiteral("读取其它收费金额"), [&] {
            m_chargeAmount->setText(sumText(readExtras(m_db, m_statement.contract).chargeAmount));
        });
        return false;
    }
    // An empty box is stored as zero and then shows 0.00.
    if (m_chargeAmount->text().isEmpty())
        m_chargeAmount->setText(QStringLiteral("0.00"));
    return common::guarded(QStringLiteral("保存其它收费金额"), [&] {
        // True only when the store succeeds, so print also stops on a failed store.
        settle::storeChargeAmount(m_db, m_statement.contract, common::numberIn(m_chargeAmount));
    });
}

void StatementWindow::storeRemark() {
    // Cleared before storing, so a failed store is not retried on close.
    m_remark->setModified(false);
    common::guarded(QStringLiteral("保存备注"),
                    [&] { settle::storeRemark(m_db, m_statement.contract, m_remark->text()); });
}

} // namespace settle
