/*
 * Runs the movement screen for one contract. A grid lists czb rows for one material or, read-only,
 * for every catalogue material, beside a form that enters and edits one line. The constructor
 * reads the catalogue and the deposit total, builds the result set, model and widgets, and wires
 * the material box and both radio groups. Saves go through MovementBook, whose MovementSave either
 * finishes the save, discards it, or keeps the mode and sends focus to the refused box.
 * m_dateBefore holds the line's date from the start of the entry, so a refused date can be put
 * back.
 */
#include "entry/movementwindow.h"

#include "master/core/materials.h"

#include "common/core/clock.h"
#include "common/core/texts.h"
#include "common/datepicker.h"
#include "common/editmodes.h"
#include "common/guarded.h"
#include "common/messages.h"
#include "common/statuspanels.h"
#include "entry/core/movementdeposits.h"
#include "entry/core/movementproposal.h"
#include "entry/core/movementview.h"
#include "entry/movementgridmodel.h"
#include "store/resultset.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>

namespace entry {

using common::EditModes;
using common::Messages;

namespace {

// A titled group of radio buttons, their ids their positions.
QGroupBox *radioGroup(const QString &name, const QString &title, const QStringList &items,
                      QButtonGroup *group, QWidget *parent) {
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    auto *row = new QHBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], box);
        // Each button's id is its position, so idClicked and checkedId() give 0 for the first item
        // and 1 for the second.
        group->addButton(radio, i);
        row->addWidget(radio);
    }
    return box;
}

} // namespace

MovementWindow::MovementWindow(store::Database &db, const master::Contract &contract,
                               QWidget *parent)
    : MaintenanceWindow(parent), m_db(db), m_book(db, contract) {
    setObjectName(QStringLiteral("czblr"));
    setWindowTitle(QStringLiteral("租赁材料数据录入系统"));
    setWindowState(Qt::WindowMaximized);
    resize(1000, 680);

    QStringList materials;
    // If the read fails, these defaults stay: no materials and a zero deposit total.
    double deposits = 0;
    common::guarded(QStringLiteral("读取材料和押金"), [&] {
        materials = master::catalogueNames(db);
        deposits = depositTotal(db, contract);
    });
    // Until another material is chosen, the catalogue's first one is shown and entered.
    m_material = materials.value(0);
    // Kept apart from the combo box so that the all-materials view can cover the whole catalogue.
    m_catalogue = materials;
    // Parented to the window, so the result set and the model are deleted with it.
    m_rows = new store::ResultSet(db, QStringLiteral("czb"),
                                  movementsOf(contract.number, m_material), this);
    m_model = new MovementGridModel(m_rows, this);
    m_grid = common::makeGrid(this, m_model, m_rows);
    // Every column shares the width, so the balance at the right end stays in view.
    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    m_materials = new QComboBox(this);
    m_materials->setObjectName(QStringLiteral("com1"));
    m_materials->addItems(materials);
    m_materials->setMaxVisibleItems(30);
    m_date = common::datePicker(QStringLiteral("d1"), common::Clock::today(), this);
    const auto numberBox = [&](const char *name, const char *labelName, const QString &caption) {
        return common::formBox(this, db,
                               {QString::fromLatin1(name), QString::fromLatin1(labelName), caption,
                                0, common::Entry::SignedNumber});
    };
    m_quantity = numberBox("DBEdit1", "Label4", QStringLiteral("材料日发生量"));
    m_items = numberBox("DBEdit2", "Label3", QStringLiteral("品名数量"));
    m_stopDays = numberBox("DBEdit5", "Label7", QStringLiteral("报停天数"));
    m_view = new QButtonGroup(this);
    QGroupBox *views =
        radioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("请选择显示方式"),
                   {QStringLiteral("分类显示"), QStringLiteral("全部数据")}, m_view, this);
    m_proposal = new QButtonGroup(this);
    QGroupBox *proposals =
        radioGroup(QStringLiteral("check2"), QStringLiteral("添加时日期定位方式"),
                   {QStringLiteral("随上一条记录"), QStringLiteral("今天日期")}, m_proposal, this);
    m_buttons = common::makeButtons(this, QStringLiteral("返回(&X)"));

    // Built after m_materials, m_date and the three boxes, since the form places them; it also
    // creates m_heldNow.
    QWidget *form = makeForm(views, proposals, depositText(deposits));
    m_modes = new EditModes({m_buttons.edit,
                             m_buttons.add,
                             m_buttons.remove,
                             {m_grid, m_buttons.exit, views, m_materials},
                             {m_quantity, m_items, m_stopDays},
                             {m_date}},
                            this);
    layOut(common::headerPanel(this, movementHeading(contract)), form);

    // Starts in the one-material view, matching the rows loaded above.
    m_view->button(0)->setChecked(true);
    // Stays LastRow when the stored setting cannot be read.
    DateProposal proposal = DateProposal::LastRow;
    common::guarded(QStringLiteral("读取设置"), [&] { proposal = dateProposal(db); });
    // The enum's value is used as the radio id, since radioGroup numbered the buttons by position.
    m_proposal->button(int(proposal))->setChecked(true);

    // activated is emitted only on a user choice, not by addItems above; showView(false) then
    // reloads the rows for the chosen material.
    connect(m_materials, &QComboBox::activated, this, [this](int index) {
        m_material = m_materials->itemText(index);
        showView(false);
    });
    // Id 1 is the second button, 全部数据.
    connect(m_view, &QButtonGroup::idClicked, this, [this](int id) { showView(id == 1); });
    // The choice is written through the database as soon as it is clicked.
    connect(m_proposal, &QButtonGroup::idClicked, this, [this](int id) {
        common::guarded(QStringLiteral("保存设置"),
                        [&] { setDateProposal(m_db, DateProposal(id)); });
    });

    attach(m_buttons);
}

QWidget *MovementWindow::makeForm(QWidget *views, QWidget *proposals, const QString &deposits) {
    auto *form = new QWidget(this);
    auto *grid = new QGridLayout(form);
    int row = 0;
    // Each call places a label and its input on the current row, then moves to the next row.
    const auto addRow = [&](QWidget *label, QWidget *input) {
        grid->addWidget(label, row, 0);
        grid->addWidget(input, row++, 1);
    };
    addRow(common::label(QStringLiteral("材料名称"), QStringLiteral("Label2"), this), m_materials);
    addRow(common::label(QStringLiteral("日    期"), QStringLiteral("Label1"), this), m_date);
    for (QLineEdit *box : {m_quantity, m_items, m_stopDays})
        addRow(common::labelOf(box), box);
    // The radio groups span both columns.
    grid->addWidget(views, row++, 0, 1, 2);
    grid->addWidget(proposals, row++, 0, 1, 2);

    // The contract's period, for reference only.
    const master::Contract &contract = m_book.contract();
    QDateEdit *begin = common::datePicker(QStringLiteral("d2"), contract.begin, this);
    QDateEdit *end = common::datePicker(QStringLiteral("d3"), contract.end, this);
    begin->setEnabled(false);
    end->setEnabled(false);
    auto *period = new QHBoxLayout;
    period->addWidget(
        common::label(QStringLiteral("该客户的租赁日期从"), QStringLiteral("Label8"), this));
    period->addWidget(begin);
    period->addWidget(common::label(QStringLiteral("到"), QStringLiteral("Label9"), this));
    period->addWidget(end);
    period->addStretch();
    grid->addLayout(period, row++, 0, 1, 2);
    grid->addWidget(common::label(deposits, QStringLiteral("Label6"), this), row++, 0, 1, 2);
    // Starts empty; showHeldNow fills it.
    m_heldNow = common::label({}, QStringLiteral("heldNow"), this);
    grid->addWidget(m_heldNow, row++, 0, 1, 2);
    // The stretch below the last row keeps the form's rows at the top.
    grid->setRowStretch(row, 1);
    return form;
}

void MovementWindow::layOut(QWidget *heading, QWidget *form) {
    auto *body = new QHBoxLayout;
    // The grid takes three parts of the width and the form two.
    body->addWidget(m_grid, 3);
    body->addWidget(form, 2);
    auto *statusBar = common::mirroredStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(body);
    layout->addLayout(m_buttons.row);
    layout->addWidget(statusBar);

    // Enter walks the line from its date through its numbers to the button that saves it
    // (保存 is 编辑's caption in edit mode, 添加's in add mode), never to a radio button.
    QWidget::setTabOrder(m_grid, m_materials);
    QWidget::setTabOrder(m_materials, m_date);
    QWidget::setTabOrder(m_date, m_quantity);
    QWidget::setTabOrder(m_quantity, m_items);
    QWidget::setTabOrder(m_items, m_stopDays);
    QWidget::setTabOrder(m_stopDays, m_buttons.edit);
    QWidget::setTabOrder(m_buttons.edit, m_buttons.add);
    QWidget::setTabOrder(m_buttons.add, m_buttons.remove);
    QWidget::setTabOrder(m_buttons.remove, m_buttons.exit);
}

void MovementWindow::showCurrent() {
    // Refreshed first, so the held amount shows even when no row is current.
    showHeldNow();
    // With no current row the boxes are cleared, but the date keeps whatever it last showed.
    if (m_rows->current() < 0) {
        for (QLineEdit *box : {m_quantity, m_items, m_stopDays})
            box->clear();
        return;
    }
    m_date->setDate(store::toDate(m_rows->value(QStringLiteral("datea"))));
    m_quantity->setText(boxText(store::toNumber(m_rows->value(QStringLiteral("a1")))));
    m_items->setText(boxText(store::toNumber(m_rows->value(QStringLiteral("a6")))));
    m_stopDays->setText(boxText(store::toNumber(m_rows->value(QStringLiteral("a8")))));
}

// The material of the current row (every material is listed in 全部数据), else the one chosen.
void MovementWindow::showHeldNow() {
    const QString material =
        m_rows->current() >= 0 ? m_rows->value(QStringLiteral("namea")).toString() : m_material;
    // An empty material, as with an empty catalogue, leaves the label blank.
    m_heldNow->setText(material.isEmpty() ? QString()
                                          : heldNowText(material, m_model->heldNow(material)));
}

void MovementWindow::beginAdd() {
    // checkedId() is -1 when no button is checked; qMax turns that into id 0, the first button.
    const auto proposal = DateProposal(qMax(0, m_proposal->checkedId()));
    std::optional<QDate> lastDate;
    // The last row in entry order supplies the previous date, and after a back-dated entry that
    // may not be the latest date.
    if (!m_rows->isEmpty()) {
        lastDate = store::toDate(m_rows->value(m_rows->count() - 1, QStringLiteral("datea")));
        if (proposal == DateProposal::LastRow)
            m_rows->setCurrent(m_rows->count() - 1);
    }
    m_modes->setMode(EditModes::Mode::Add);
    // Remembered so that a refused date can be put back by showRefusal.
    m_dateBefore = proposedDate(proposal, lastDate, common::Clock::today());
    m_date->setDate(m_dateBefore);
    for (QLineEdit *box : {m_quantity, m_items, m_stopDays})
        box->clear();
    m_date->setFocus();
}

void MovementWindow::beginEdit() {
    // Taken before the mode changes, from the date showCurrent set for the current row.
    m_dateBefore = m_date->date();
    m_modes->setMode(EditModes::Mode::Edit);
    m_date->setFocus();
}

// A box holding what is no number (a lone "-", "-." or ".") is named, and nothing is saved.
bool MovementWindow::numbersRead() {
    for (QLineEdit *box : {m_quantity, m_items, m_stopDays}) {
        // Each box is checked on its own, so the first failing box in form order is the one named
        // and focused.
        if (const common::Outcome read = common::checkNumberBoxes({box}); !read.ok()) {
            common::tell(read);
            box->setFocus();
            // Selecting the text lets the user type straight over it.
            box->selectAll();
            return false;
        }
    }
    return true;
}

void MovementWindow::save(bool adding) {
    // Nothing reaches the book unless every box reads as a number.
    if (!numbersRead())
        return;
    const MovementInput input{m_date->date(), common::numberIn(m_quantity),
                              common::numberIn(m_items), common::numberIn(m_stopDays)};
    // Taken before the write, while the current row is still the one being edited.
    const store::RowAsRead row = currentRow();
    MovementSave saved;
    // When the book throws, guarded returns false and no finishSave follows.
    if (!common::guarded(QStringLiteral("保存数据"), [&] {
            saved = adding ? m_book.add(m_material, input) : m_book.update(row, input);
        }))
        return;
    // A refusal that does not keep the mode is finished as a discard; one that keeps it goes to
    // showRefusal.
    if (!saved.ok() && !saved.stayInMode) {
        finishSave(common::Outcome::discard(saved.message));
        return;
    }
    if (!saved.ok()) {
        showRefusal(saved);
        return;
    }
    finishSave(common::Outcome::done());
    // Only an add needs to move; the new row is found by the id the book returned, and if none
    // matches the current row stays.
    if (!adding)
        return;
    // Back to browsing, on the row just added.
    for (int row = 0; row < m_rows->count(); ++row)
        if (m_rows->rowId(row) == saved.rowId)
            m_rows->setCurrent(row);
}

void MovementWindow::showRefusal(const MovementSave &refusal) {
    Messages::current().remind(refusal.message);
    switch (refusal.box) {
    case MovementBox::Quantity:
        m_quantity->setFocus();
        break;
    case MovementBox::StopDays:
        m_stopDays->clear();
        m_stopDays->setFocus();
        break;
    case MovementBox::Date:
        // The picker gets back the date from the start of the entry, not the refused one.
        m_date->setDate(m_dateBefore);
        m_date->setFocus();
        break;
    case MovementBox::Price:
    case MovementBox::None:
        break;
    }
}

void MovementWindow::remove() {
    // currentRow() is taken inside the lambda, when removeCurrent runs it.
    removeCurrent(QStringLiteral("删除数据"), QStringLiteral("khm"),
                  [&] { return m_book.remove(currentRow()); });
}

// One material, to enter and edit; or every material by material and date, only to read.
void MovementWindow::showView(bool all) {
    const QString contract = m_book.contract().number;
    // The all-materials view is given the catalogue so that it covers every material.
    const store::Selection view =
        all ? allMovementsOf(contract, m_catalogue) : movementsOf(contract, m_material);
    common::guarded(QStringLiteral("读取数据"), [&] { m_rows->select(view); });
    // The all view starts on its first row and the one-material view on its last; an empty
    // one-material list gives -1, so no row is current.
    m_rows->setCurrent(all ? 0 : m_rows->count() - 1);
    // Adding, removing and changing the material are turned off in the all view, and setHasRows
    // gets false there as well, keeping the view read-only.
    m_buttons.add->setEnabled(!all);
    m_buttons.remove->setEnabled(!all);
    m_materials->setEnabled(!all);
    m_modes->setHasRows(!all && !m_rows->isEmpty());
    // Refreshes the form and the held-now text for the new current row.
    showCurrent();
}

} // namespace entry
