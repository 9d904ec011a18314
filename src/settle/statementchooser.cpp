/*
 * Builds the statement chooser on top of ContractChooser: three period options, a start and a
 * cut-off date picker, and the editable price grid over the sp1 result set. Choosing an option or
 * a contract proposes dates, and leaving the price grid checks the catalogue for a material
 * without a price. Confirming first commits a price still being edited, checks prices and date
 * order, then opens the statement, runs its window modally and reads the prices again once it
 * closes.
 */
#include "settle/statementchooser.h"

#include "common/core/clock.h"
#include "common/core/texts.h"
#include "common/datepicker.h"
#include "common/formparts.h"
#include "common/guarded.h"
#include "common/messages.h"
#include "common/modal.h"
#include "settle/core/catalogueprices.h"
#include "settle/core/openstatement.h"
#include "settle/leaving.h"
#include "settle/pricegrid.h"
#include "settle/statementwindow.h"
#include "store/resultset.h"

#include <QAbstractItemDelegate>
#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace settle {
StatementChooser::StatementChooser(store::Database &db, QWidget *parent)
    : ContractChooser(
          db,
          {QStringLiteral("czbcx1"), QStringLiteral("请选择需要统计数据的客户名称"), kNoContract},
          parent) {
    auto *options = new QGroupBox(QStringLiteral("请选择未结帐日期起止日范围"), this);
    options->setObjectName(QStringLiteral("check2"));
    auto *optionRows = new QVBoxLayout(options);
    m_periods = new QButtonGroup(options);
    const QStringList captions{QStringLiteral("当天日期"), QStringLiteral("合同日期"),
                               QStringLiteral("日期范围")};
    for (int i = 0; i < captions.size(); ++i) {
        auto *option = new QRadioButton(captions[i], options);
        // Button ids are 0, 1 and 2 in caption order, and period() casts the checked id straight
        // to Period, so the order of the captions decides what each option means.
        m_periods->addButton(option, i);
        optionRows->addWidget(option);
    }
    // With one button checked from the start, the exclusive group always has a checked id for
    // period().
    m_periods->button(int(Period::Today))->setChecked(true);

    m_start = common::datePicker(QStringLiteral("d1"), common::Clock::today(), this);
    m_cutOff = common::datePicker(QStringLiteral("d2"), common::Clock::today(), this);
    auto *dates = new QGridLayout;
    dates->addWidget(
        common::label(QStringLiteral("请选择日期范围"), QStringLiteral("Label1"), this), 0, 0, 1,
        2);
    dates->addWidget(common::label(QStringLiteral("从"), QStringLiteral("Label2"), this), 1, 0);
    dates->addWidget(m_start, 1, 1);
    dates->addWidget(common::label(QStringLiteral("到"), QStringLiteral("Label3"), this), 2, 0);
    dates->addWidget(m_cutOff, 2, 1);
    dates->addWidget(common::label(QStringLiteral("止"), QStringLiteral("Label4"), this), 2, 2);

    m_materials = new store::ResultSet(db, QStringLiteral("sp1"), {}, this);
    m_prices = makePriceGrid(this, db, m_materials);

    QGridLayout *extra = extraControls();
    extra->addWidget(options, 0, 0);
    extra->addLayout(dates, 0, 1);
    extra->addWidget(common::label(QStringLiteral("请在下面表格修改材料的计算单价"),
                                   QStringLiteral("Label6"), this),
                     1, 0, 1, 2);
    extra->addWidget(m_prices, 2, 0, 1, 2);
    setFixedSize(880, 600);

    // idClicked passes the button id, which proposeDates does not take; it reads period() itself.
    connect(m_periods, &QButtonGroup::idClicked, this, &StatementChooser::proposeDates);
    // The result is dropped here: on leaving, a refusal only reminds the user and pulls the focus
    // back into the grid.
    whenLeft(m_prices, [this] { pricesRefused(); });
    // Enter in the contract list leaves the chooser, as 退出 does; 确定 is a click away.
    grid()->installEventFilter(this);
    reload();
}

Period StatementChooser::period() const {
    return Period(m_periods->checkedId());
}

void StatementChooser::contractChanged(const master::Contract &) {
    proposeDates();
}

void StatementChooser::reloaded() {
    m_cutOff->setDate(common::Clock::today());
}

void StatementChooser::proposeDates() {
    // The pickers follow the option even when there is no contract to propose dates from.
    const bool picks = picksDates(period());
    m_start->setEnabled(picks);
    m_cutOff->setEnabled(picks);
    if (!hasContracts())
        return;
    // The pickers' current dates go in with the period and contract; a proposed date that comes
    // back invalid leaves its picker unchanged.
    const PeriodDates dates = proposedDates(period(), current(), common::Clock::today(),
                                            {m_start->date(), m_cutOff->date()});
    if (dates.start.isValid())
        m_start->setDate(dates.start);
    if (dates.cutOff.isValid())
        m_cutOff->setDate(dates.cutOff);
}

bool StatementChooser::pricesRefused() {
    std::optional<QString> refusal;
    // A check that fails is treated as a refusal, so readyToConfirm stops, but the focus is not
    // moved.
    if (!common::guarded(QStringLiteral("检查材料单价"),
                         [&] { refusal = missingPriceRefusal(m_db); }))
        return true;
    if (!refusal)
        return false;
    common::Messages::current().remind(*refusal);
    // With the focus back in the grid, leaving it again runs this check again.
    m_prices->setFocus();
    return true;
}

bool StatementChooser::readyToConfirm() {
    // A price still being typed counts, as it does when the grid is left.
    const QModelIndex cell = m_prices->currentIndex();
    // indexWidget gives the open editor of the current cell, if any; committing it runs the
    // model's setData, which stores the price before the check below reads the catalogue, and
    // closing it ends the edit.
    if (QWidget *editor = cell.isValid() ? m_prices->indexWidget(cell) : nullptr) {
        QAbstractItemDelegate *delegate = m_prices->itemDelegateForIndex(cell);
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor);
    }
    if (pricesRefused())
        return false;
    // The cut-off must fall strictly after the start, so equal dates are refused as well.
    if (!(m_cutOff->date() > m_start->date())) {
        common::Messages::current().remind(common::texts::kDatesReversed);
        return false;
    }
    return true;
}

void StatementChooser::confirm(const master::Contract &contract) {
    // The choice records whether the dates were picked by the user; the last field is left empty.
    const StatementChoice choice{contract.number, m_start->date(), m_cutOff->date(),
                                 picksDates(period()), std::nullopt};
    std::variant<QString, OpenedStatement> opened;
    if (!common::guarded(QStringLiteral("统计租赁数据"),
                         [&] { opened = openStatement(m_db, choice); })) {
        // Both a failure and a refusal end here without opening the statement window.
        keepAsItWas();
        return;
    }
    if (const QString *refusal = std::get_if<QString>(&opened)) {
        common::Messages::current().remind(*refusal);
        keepAsItWas();
        return;
    }
    // The opened statement moves into the window, which lives only for the modal run.
    StatementWindow statement(m_db, std::get<OpenedStatement>(std::move(opened)), this);
    common::runModal(statement);
    // Read after the window has closed, so the grid shows the catalogue's prices as they now
    // stand.
    common::guarded(QStringLiteral("读取材料单价"), [&] { m_materials->refresh(); });
}

bool StatementChooser::eventFilter(QObject *watched, QEvent *event) {
    // Only Return and Enter on the contract grid are taken here; every other key and watched
    // object goes on to ContractChooser.
    if (watched == grid() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            reject();
            return true;
        }
    }
    return ContractChooser::eventFilter(watched, event);
}

} // namespace settle
