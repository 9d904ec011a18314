/*
 * Edits the material catalogue through a grid over sp1 and a form of three text boxes, plus five
 * radio buttons for printed decimals. The MaintenanceWindow base drives the overrides. showCurrent
 * fills the form from the grid's current row, and beginAdd and beginEdit switch EditModes. save
 * and remove hand their work to Materials through writeSave and removeCurrent. Numbers are checked
 * in the window before any write, while the catalogue rules are applied in Materials.
 */
#include "master/materialwindow.h"

#include "common/core/texts.h"

#include "common/core/formats.h"
#include "common/editmodes.h"
#include "common/formparts.h"
#include "common/gridmodel.h"
#include "common/guarded.h"
#include "common/messages.h"
#include "master/core/grids.h"
#include "store/resultset.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace master {

using common::EditModes;
using common::Messages;

MaterialWindow::MaterialWindow(store::Database &db, QWidget *parent)
    : MaintenanceWindow(parent), m_db(db), m_materials(db) {
    setObjectName(QStringLiteral("sp1"));
    setWindowTitle(QStringLiteral("租赁材料名称维护系统"));
    resize(760, 520);

    // One result set feeds both the grid model and showCurrent, so the form reads the same row the
    // grid marks as current.
    m_rows = new store::ResultSet(db, QStringLiteral("sp1"), {}, this);
    m_model = new common::GridModel(m_rows, materialGrid(), common::RowColours::Alternating, this);
    m_grid = common::makeGrid(this, m_model, m_rows);

    m_name = common::formBox(this, db,
                             {QStringLiteral("Edit1"), QStringLiteral("Label1"),
                              QStringLiteral("材料名称"), 10, common::Entry::Chinese});
    m_price = common::formBox(this, db,
                              {QStringLiteral("DBEdit1"), QStringLiteral("Label2"),
                               QStringLiteral("单价"), 0, common::Entry::SignedNumber});
    m_stock = common::formBox(this, db,
                              {QStringLiteral("DBEdit2"), QStringLiteral("Label3"),
                               QStringLiteral("库存期初数"), 0, common::Entry::SignedNumber});

    auto *decimalsBox = new QGroupBox(QStringLiteral("设置在打印时数量的小数位数"), this);
    decimalsBox->setObjectName(QStringLiteral("check1"));
    auto *decimalsRow = new QHBoxLayout(decimalsBox);
    m_decimals = new QButtonGroup(this);
    // Each button's id equals its number of places, so checkedId gives the decimals directly and
    // button(places) finds the one to check.
    for (int places = 0; places <= 4; ++places) {
        auto *radio = new QRadioButton(QStringLiteral("%1位").arg(places), decimalsBox);
        m_decimals->addButton(radio, places);
        decimalsRow->addWidget(radio);
    }

    const common::MaintenanceButtons buttons =
        common::makeButtons(this, QStringLiteral("返回(&X)"));
    // After the three buttons come the grid with the exit button, the three text boxes and the
    // decimals box, each passed as its own list.
    m_modes = new EditModes({buttons.edit,
                             buttons.add,
                             buttons.remove,
                             {m_grid, buttons.exit},
                             {m_name, m_price, m_stock},
                             {decimalsBox}},
                            this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(common::headerPanel(this, QStringLiteral("租赁材料名称维护")));
    auto *body = new QHBoxLayout;
    // The stretch factors 3 and 2 share spare width between grid and form in a ratio of three to
    // two.
    body->addWidget(m_grid, 3);
    auto *form = new QGridLayout;
    int row = 0;
    for (QLineEdit *box : {m_name, m_price, m_stock}) {
        form->addWidget(common::labelOf(box), row, 0);
        form->addWidget(box, row++, 1);
    }
    form->addWidget(decimalsBox, row++, 0, 1, 2);
    // The empty row after the decimals box takes the spare height, which keeps the form at the
    // top.
    form->setRowStretch(row, 1);
    body->addLayout(form, 2);
    layout->addLayout(body);
    layout->addLayout(buttons.row);

    attach(buttons);
}

void MaterialWindow::showCurrent() {
    // With no current row the boxes are emptied and the zero-places button is checked.
    const bool any = m_rows->current() >= 0;
    m_name->setText(any ? m_rows->value(QStringLiteral("namea")).toString() : QString());
    m_price->setText(
        any ? common::formatNumber(m_rows->value(QStringLiteral("dj")), common::format::kQuantity4)
            : QString());
    m_stock->setText(
        any ? common::formatNumber(m_rows->value(QStringLiteral("kc")), common::format::kMoney)
            : QString());
    const int places = any ? m_rows->value(QStringLiteral("numsb")).toInt() : 0;
    // The stored count is clamped to the five buttons: 7 checks the 4-place button and a negative
    // count checks the 0-place one.
    if (QAbstractButton *radio = m_decimals->button(qBound(0, places, 4)))
        radio->setChecked(true);
}

Material MaterialWindow::entered() const {
    // checkedId is -1 while no button is checked, and qMax turns that into 0 places.
    return {m_name->text(), common::numberIn(m_price), common::numberIn(m_stock),
            qMax(0, m_decimals->checkedId())};
}

void MaterialWindow::beginAdd() {
    // Checked before entering add mode, so a full catalogue never opens an empty form;
    // Materials::add checks again inside its transaction.
    if (m_materials.full()) {
        Messages::current().remind(QStringLiteral("材料名称只能控制在15个以内,无法再添加！"));
        return;
    }
    m_modes->setMode(EditModes::Mode::Add);
    m_name->clear();
    // A new material starts at zero price and stock, with no decimals.
    m_price->setText(QStringLiteral("0"));
    m_stock->setText(QStringLiteral("0"));
    m_decimals->button(0)->setChecked(true);
    m_name->setFocus();
}

void MaterialWindow::beginEdit() {
    m_modes->setMode(EditModes::Mode::Edit);
    m_name->setFocus();
}

void MaterialWindow::save(bool adding) {
    // Both number boxes are checked before the row is read or the store is touched; a failure ends
    // the save through finishSave, like any refused outcome.
    if (const Outcome numbers = common::checkNumberBoxes({m_price, m_stock}); !numbers.ok()) {
        finishSave(numbers);
        return;
    }
    // The row as it was read before the write, which update compares with the stored row.
    const store::RowAsRead row = currentRow();
    writeSave(QStringLiteral("保存材料"), adding, [&] {
        return adding ? m_materials.add(entered()) : m_materials.update(row, entered());
    });
}

void MaterialWindow::remove() {
    removeCurrent(QStringLiteral("删除材料"), QStringLiteral("namea"),
                  [&] { return m_materials.remove(currentRow()); });
}

} // namespace master
