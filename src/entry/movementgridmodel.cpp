/*
 * Extends the shared grid model with one extra column at the right that holds each row's running
 * balance. recompute() copies the material, date and quantity of every listed row into BalanceLine
 * values, and runningBalances() derives one balance per row from them. heldNow() reads the same
 * lines. The balances are computed once on construction and again after each reload of the result
 * set, and then only the balance column is repainted.
 */
#include "entry/movementgridmodel.h"

#include "common/core/formats.h"
#include "entry/core/grids.h"
#include "entry/core/movementview.h"
#include "store/resultset.h"

namespace entry {
namespace {

const QString kQuantity = QString::fromLatin1(common::format::kQuantity4);
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

MovementGridModel::MovementGridModel(store::ResultSet *rows, QObject *parent)
    : GridModel(rows, movementGrid(), common::RowColours::Movement, parent), m_rows(rows) {
    // The base model has already been reset by the time this runs; the balances follow.
    connect(rows, &store::ResultSet::reloaded, this, [this] {
        recompute();
        // No signal on an empty set, where index(rowCount() - 1, ...) would be row -1.
        if (rowCount() > 0)
            emit dataChanged(index(0, balanceColumn()), index(rowCount() - 1, balanceColumn()));
    });
    recompute();
}

void MovementGridModel::recompute() {
    m_lines.clear();
    m_lines.reserve(m_rows->count());
    for (int row = 0; row < m_rows->count(); ++row)
        m_lines.append({m_rows->value(row, QStringLiteral("namea")).toString(),
                        store::toDate(m_rows->value(row, QStringLiteral("datea"))),
                        store::toNumber(m_rows->value(row, QStringLiteral("a1")))});
    m_balances = runningBalances(m_lines);
}

double MovementGridModel::heldNow(const QString &material) const {
    return entry::heldNow(m_lines, material);
}

int MovementGridModel::columnCount(const QModelIndex &parent) const {
    // The balance sits just past the base columns: with five base columns it is index 5 of six.
    return parent.isValid() ? 0 : GridModel::columnCount() + 1;
}

QVariant MovementGridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.column() != balanceColumn())
        return GridModel::data(index, role);
    switch (role) {
    case Qt::DisplayRole:
        // Rows beyond m_balances can show between a base reset and the recompute that follows, so
        // they get no value.
        return index.row() < m_balances.size()
                   ? common::formatNumber(m_balances.at(index.row()), kQuantity)
                   : QVariant();
    case common::kStoredValueRole:
        return index.row() < m_balances.size() ? QVariant(m_balances.at(index.row())) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(kRight);
    default: // the row's colours
        // Column 0 is asked, because the base model knows nothing of the extra column; the balance
        // cell thus gets its row's colours.
        return GridModel::data(index.siblingAtColumn(0), role);
    }
}

QVariant MovementGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section == balanceColumn() && role == Qt::DisplayRole)
        return QStringLiteral("当日结余量");
    if (orientation == Qt::Horizontal && section == balanceColumn() && role == common::kPictureRole)
        return kQuantity;
    return GridModel::headerData(section, orientation, role);
}

} // namespace entry
