/*
 * A maintenance window for the charge lines of one contract and one charge kind: a grid of the
 * stored lines, a form with material, reason, quantity, price and a computed amount, and buttons
 * to add, edit, delete, print and exit. EditModes switches the controls between browsing and
 * editing, showCurrent fills the form from the grid's current row, ChargeLines checks and stores
 * what is entered, and printing goes through print::runPrintSequence.
 */
#include "entry/chargewindow.h"

#include "master/core/materials.h"

#include "common/core/formats.h"
#include "common/core/texts.h"
#include "common/editmodes.h"
#include "common/enterkey.h"
#include "common/formparts.h"
#include "common/gridmodel.h"
#include "common/guarded.h"
#include "common/messages.h"
#include "common/statuspanels.h"
#include "entry/core/chargereport.h"
#include "entry/core/grids.h"
#include "entry/core/numbertext.h"
#include "print/printsequence.h"
#include "store/resultset.h"

#include <QComboBox>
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

ChargeWindow::ChargeWindow(store::Database &db, const ChargeKind &kind,
                           const master::Contract &contract, QWidget *parent)
    : MaintenanceWindow(parent), m_db(db), m_kind(kind), m_contract(contract), m_lines(db, kind) {
    setObjectName(kind.screenName);
    setWindowTitle(kind.screenCaption);
    setWindowState(Qt::WindowMaximized);
    resize(1000, 640);

    // Only the lines that ChargeLines::linesOf selects for this contract are read into the grid.
    m_rows = new store::ResultSet(db, kind.table, ChargeLines::linesOf(contract), this);
    auto *model =
        new common::GridModel(m_rows, chargeGrid(kind), common::RowColours::Alternating, this);
    m_grid = common::makeGrid(this, model, m_rows);

    auto *materialLabel = common::label(QStringLiteral("名    称"), QStringLiteral("Label2"), this);
    m_material = new QComboBox(this);
    m_material->setObjectName(QStringLiteral("com1"));
    m_material->setMaxVisibleItems(30);
    materialLabel->setBuddy(m_material);
    common::enterMovesFocus(m_material);
    common::guarded(QStringLiteral("读取材料"),
                    [&] { m_material->addItems(master::catalogueNames(db)); });
    m_reason = common::formBox(this, db,
                               {QStringLiteral("DBEdit1"), QStringLiteral("Label1"),
                                kind.reasonCaption, 10, common::Entry::Chinese});
    m_quantity = common::formBox(this, db,
                                 {QStringLiteral("DBEdit2"), QStringLiteral("Label5"),
                                  QStringLiteral("数量"), 0, common::Entry::SignedNumber});
    m_price = common::formBox(this, db,
                              {QStringLiteral("DBEdit3"), QStringLiteral("Label4"),
                               QStringLiteral("单价"), 0, common::Entry::SignedNumber});
    m_amount = common::formBox(this, db,
                               {QStringLiteral("DBEdit4"), QStringLiteral("Label3"),
                                QStringLiteral("金额"), 0, common::Entry::SignedNumber});
    m_amount->setReadOnly(true); // computed, never typed

    const common::MaintenanceButtons buttons =
        common::makeButtons(this, QStringLiteral("返回(&X)"));
    m_print = common::button(QStringLiteral("打印(&P)"), QStringLiteral("btn1_print"), this);
    buttons.row->addWidget(m_print);
    // The groups given to EditModes are the three editing buttons, then the grid with exit and
    // print, then the three typed boxes, then the material list; the amount box is in none of them
    // and stays read-only.
    m_modes = new EditModes({buttons.edit,
                             buttons.add,
                             buttons.remove,
                             {m_grid, buttons.exit, m_print},
                             {m_reason, m_quantity, m_price},
                             {m_material}},
                            this);

    auto *form = new QGridLayout;
    form->addWidget(materialLabel, 0, 0);
    form->addWidget(m_material, 0, 1);
    int row = 1;
    for (QLineEdit *box : {m_reason, m_quantity, m_price, m_amount}) {
        form->addWidget(common::labelOf(box), row, 0);
        form->addWidget(box, row++, 1);
    }
    // The stretch below the last row keeps the form at the top of its column.
    form->setRowStretch(row, 1);
    auto *body = new QHBoxLayout;
    body->addWidget(m_grid, 3);
    body->addLayout(form, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(common::headerPanel(this, kind.screenCaption));
    layout->addLayout(body);
    layout->addLayout(buttons.row);
    auto *statusBar = common::mirroredStatusBar(this);
    layout->addWidget(statusBar);

    // The amount follows as soon as the quantity or the price box is left.
    for (QLineEdit *box : {m_quantity, m_price})
        connect(box, &QLineEdit::editingFinished, this, &ChargeWindow::showAmount);
    connect(m_print, &QPushButton::clicked, this, &ChargeWindow::print);

    attach(buttons);
}

void ChargeWindow::showCurrent() {
    // A current() below 0 means there is no row (for example an empty table), and then every box
    // is cleared.
    const bool any = m_rows->current() >= 0;
    const auto number = [&](const char *field, const char *format) {
        return any ? common::formatNumber(m_rows->value(QLatin1String(field)),
                                          QLatin1String(format))
                   : QString();
    };
    showMaterial(any ? m_rows->value(QStringLiteral("namea")).toString() : QString());
    m_reason->setText(any ? m_rows->value(QStringLiteral("a1")).toString() : QString());
    // Quantity shows with the kQuantity4 picture; price and amount show with the money picture.
    m_quantity->setText(number("a2", common::format::kQuantity4));
    m_price->setText(number("a3", common::format::kMoney));
    m_amount->setText(number("a4", common::format::kMoney));
}

// A line's material may have left the catalogue since; the list then shows its name greyed.
void ChargeWindow::showMaterial(const QString &name) {
    const int index = m_material->findText(name);
    m_material->setCurrentIndex(index);
    // With no match the index is -1, so nothing is selected and the placeholder shows the stored
    // name; a listed name clears the placeholder.
    m_material->setPlaceholderText(index < 0 ? name : QString());
}

void ChargeWindow::showAmount() {
    // When amountOf gives no value for the typed quantity and price, the amount box is cleared.
    const std::optional<double> amount = ChargeLines::amountOf(m_quantity->text(), m_price->text());
    m_amount->setText(amount ? common::formatNumber(*amount, QLatin1String(common::format::kMoney))
                             : QString());
}

ChargeEntry ChargeWindow::entered() const {
    // Unless another is chosen, an edited line keeps its material, listed or not.
    const bool chosen = m_material->currentIndex() >= 0;
    // In Add mode the shown text is taken even when nothing is selected; when editing with no
    // selection, the current row's stored name is kept.
    const QString material = chosen || m_modes->mode() == EditModes::Mode::Add
                                 ? m_material->currentText()
                                 : m_rows->value(QStringLiteral("namea")).toString();
    return {material, m_reason->text(), m_quantity->text(), m_price->text()};
}

void ChargeWindow::beginAdd() {
    m_modes->setMode(EditModes::Mode::Add);
    // A new line takes the material the list last showed, at first the first of the catalogue.
    if (m_material->currentIndex() < 0 && m_material->count() > 0)
        showMaterial(m_material->itemText(0));
    // A new line starts with the kind's proposed reason and empty number boxes.
    m_reason->setText(m_kind.proposedReason);
    for (QLineEdit *box : {m_quantity, m_price, m_amount})
        box->clear();
    m_reason->setFocus();
}

void ChargeWindow::beginEdit() {
    m_modes->setMode(EditModes::Mode::Edit);
    // Quantity and price are put into the boxes through editText rather than in their display
    // pictures, ready for typing.
    m_quantity->setText(editText(m_rows->value(QStringLiteral("a2"))));
    m_price->setText(editText(m_rows->value(QStringLiteral("a3"))));
    m_reason->setFocus();
}

void ChargeWindow::save(bool adding) {
    // The amount is recomputed first, so the amount box matches the typed quantity and price even
    // when the last box was never left.
    showAmount();
    const ChargeCheck checked = ChargeLines::check(entered());
    if (!checked.line) {
        finishSave(Outcome::refuse(checked.refusal));
        QLineEdit *const fault[] = {m_reason, m_quantity, m_price};
        // checked.box indexes reason, quantity and price in that order, and focus goes to the box
        // that was refused.
        fault[int(checked.box)]->setFocus();
        return;
    }
    // The current row is read before writing, so an update targets the row as it was read.
    const store::RowAsRead row = currentRow();
    writeSave(QStringLiteral("保存结算单"), adding, [&] {
        // Adding attaches the line to this window's contract; editing replaces the row read above.
        return adding ? m_lines.add(m_contract, *checked.line) : m_lines.update(row, *checked.line);
    });
}

void ChargeWindow::remove() {
    // currentRow() is read inside the callback, at the time removeCurrent runs it.
    removeCurrent(QStringLiteral("删除结算单"), QStringLiteral("khm"),
                  [&] { return m_lines.remove(currentRow()); });
}

void ChargeWindow::print() {
    // The report is built only when the sequence calls the lambda, for this window's db, kind and
    // contract; the grid and the nothing-to-print text go along with the window.
    print::runPrintSequence([this] { return chargeStatementReport(m_db, m_kind, m_contract); },
                            {this, m_grid, common::texts::kNothingToPrint});
}

} // namespace entry
