#pragma once

#include "common/core/gridcolumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

class QTableView;

namespace store {
class ResultSet;
}

namespace common {

// Roles beyond Qt's own. A cell's stored value, typed (number, date text, text or null), for
// copying out and export; on the horizontal header, the column's display picture.
enum GridRole { kStoredValueRole = Qt::UserRole + 1, kPictureRole };

enum class RowColours {
    Alternating, // odd record numbers aqua, even ones white
    Movement,    // returns (negative a1) light green, issues aqua
};

// A read-only grid over a result set: one column spec per shown field, the colour rule of
// the grid, and the result set's current row kept in step with the view.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    GridModel(store::ResultSet *rows, QList<GridColumn> columns, RowColours colours,
              QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setTitle(int column, const QString &title);
    const QList<GridColumn> &columns() const { return m_columns; }

    static QColor background(RowColours colours, int row, double quantity);

  private:
    QPointer<store::ResultSet> m_rows;
    QList<GridColumn> m_columns;
    RowColours m_colours;
};

// The look every grid shares (selected cell yellow with black text), the link that keeps the
// result set's current row and the view's current row the same, and the copy and export
// actions of every grid.
void setUpGrid(QTableView *view, GridModel *model, store::ResultSet *rows);

} // namespace common
