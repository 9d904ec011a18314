/*
 * Presents a result set as a read-only Qt table. Each column pulls one field from the result set
 * and formats it for display, while kStoredValueRole returns the raw value for copying and export.
 * The model resets completely whenever the result set reports a reload. Row colours come from a
 * static rule that needs no model. setUpGrid binds a view to the model, links the view's current
 * cell and the result set's current row in both directions, then adds the grid's copy and export
 * actions.
 */
#include "common/gridmodel.h"

#include "common/core/formats.h"
#include "common/gridactions.h"
#include "store/resultset.h"

#include <QColor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace common {

GridModel::GridModel(store::ResultSet *rows, QList<GridColumn> columns, RowColours colours,
                     QObject *parent)
    : QAbstractTableModel(parent), m_rows(rows), m_columns(std::move(columns)), m_colours(colours) {
    // A reload can change the row count and every value, so the model resets whole instead of
    // signalling finer changes; attached views then re-query everything.
    connect(rows, &store::ResultSet::reloaded, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int GridModel::rowCount(const QModelIndex &parent) const {
    // m_rows is a QPointer, so once the result set is destroyed it reads null and the grid shows
    // no rows.
    return parent.isValid() || !m_rows ? 0 : m_rows->count();
}

int GridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant GridModel::data(const QModelIndex &index, int role) const {
    // The row bound covers a view asking for a row after the result set shrank but before the
    // reset has reached it.
    if (!index.isValid() || !m_rows || index.row() >= m_rows->count())
        return {};
    // at() expects the column to lie within m_columns; columnCount keeps views inside that range.
    const GridColumn &column = m_columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return formatValue(m_rows->value(index.row(), column.field), column.format);
    case kStoredValueRole:
        return m_rows->value(index.row(), column.field);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment);
    // Only the Movement rule reads the row's a1 value; the Alternating rule passes 0 and colours
    // by row parity alone.
    case Qt::BackgroundRole: {
        const double quantity = m_colours == RowColours::Movement
                                    ? m_rows->value(index.row(), QStringLiteral("a1")).toDouble()
                                    : 0.0;
        return background(m_colours, index.row(), quantity);
    }
    // Text is forced black so it stays readable on the aqua, green and white backgrounds whatever
    // the palette.
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // value() rather than at(): a section outside the column list yields a default GridColumn, so
    // an empty picture or title instead of a failed lookup.
    if (orientation == Qt::Horizontal && role == kPictureRole)
        return m_columns.value(section).format;
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_columns.value(section).title;
    // The vertical header counts records from 1, e.g. section 0 shows 1.
    return section + 1;
}

// There is no bounds check, so column must index an existing column; headerDataChanged repaints
// just that one section.
void GridModel::setTitle(int column, const QString &title) {
    m_columns[column].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

// Example: Movement with quantity -2 gives light green and with 3 gives aqua; Alternating row 0
// gives aqua and row 1 gives white.
QColor GridModel::background(RowColours colours, int row, double quantity) {
    static const QColor aqua(0x00, 0xFF, 0xFF);
    static const QColor lightGreen(192, 220, 192); // money green, for returns
    if (colours == RowColours::Movement)
        return quantity < 0 ? lightGreen : aqua;
    return row % 2 == 0 ? aqua : QColor(Qt::white); // row 0 is record number 1
}

void setUpGrid(QTableView *view, GridModel *model, store::ResultSet *rows) {
    view->setModel(model);
    // A block of cells can be selected and copied out; the current cell stays the current row.
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setStyleSheet(
        QStringLiteral("QTableView::item:selected { background: yellow; color: black; }"));
    view->verticalHeader()->setDefaultSectionSize(22);

    // Moves the view's current cell to the given row, keeping the current column (0 when none). A
    // negative row or the row already current is ignored, which stops the two connections below
    // from echoing each other endlessly.
    const auto followRows = [view, model](int row) {
        if (row < 0 || row == view->currentIndex().row())
            return;
        const int column = qMax(0, view->currentIndex().column());
        view->setCurrentIndex(model->index(row, column));
    };
    QObject::connect(rows, &store::ResultSet::currentChanged, view, followRows);
    // The reverse link: the user moving the view's current cell moves the result set's current
    // row. An invalid index, as during a model reset, is ignored.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, rows,
                     [rows](const QModelIndex &current) {
                         if (current.isValid())
                             rows->setCurrent(current.row());
                     });
    // Puts the view on the row that is already current, before any signal has fired.
    followRows(rows->current());
    addGridActions(view);
}

} // namespace common
