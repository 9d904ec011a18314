/*
 * Wraps the contract list of the summary windows: a result set over sp2, a grid model with the
 * caller's columns, and a grid view parented to the caller's widget. It starts on the open
 * contracts. select replaces the selection with a scope and a search text, and listed reads every
 * row of the current result back as a master::Contract, in row order.
 */
#include "settle/summarycontracts.h"

#include "common/formparts.h"
#include "common/guarded.h"
#include "store/resultset.h"

#include <QTableView>

namespace settle {

SummaryContracts::SummaryContracts(store::Database &db, QList<common::GridColumn> columns,
                                   QWidget *parent)
    : QObject(parent) {
    m_rows =
        new store::ResultSet(db, QStringLiteral("sp2"), selectContracts(ContractScope::Open), this);
    auto *model =
        new common::GridModel(m_rows, std::move(columns), common::RowColours::Alternating, this);
    m_grid = common::makeGrid(parent, model, m_rows);
}

void SummaryContracts::select(ContractScope scope, const QString &search) {
    common::guarded(QStringLiteral("查询合同"),
                    [&] { m_rows->select(selectContracts(scope, search)); });
}

QList<master::Contract> SummaryContracts::listed() const {
    QList<master::Contract> contracts;
    for (int row = 0; row < m_rows->count(); ++row)
        contracts.append(master::contractAt(*m_rows, row));
    return contracts;
}

} // namespace settle
