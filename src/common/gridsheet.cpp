/*
 * Reads a table view the way the user sees it, with the shown columns in on-screen order and
 * hidden rows skipped. The result is either tab-separated clipboard text or an export sheet, and
 * both paths start from shownColumns. selectedCellsText works on the bounding block of the
 * selection and leaves unselected cells inside it empty. gridSheet takes every row and prefers the
 * model's stored value over the displayed text.
 */
#include "common/gridsheet.h"

#include "common/gridmodel.h"
#include "common/sheets/cells.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>
#include <QTableView>
#include <algorithm>

namespace common {
namespace {

// The model's columns that are shown, in their on-screen order.
QList<int> shownColumns(const QTableView *view) {
    QList<int> columns;
    const QHeaderView *header = view->horizontalHeader();
    // Walking visual positions and mapping them to logical ones follows any column reordering;
    // e.g. if model column 2 was dragged to the front, the list starts with 2.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!view->isColumnHidden(logical))
            columns.append(logical);
    }
    return columns;
}

// A cell's text as one spreadsheet cell: tabs and line breaks would split it.
QString oneCell(QString text) {
    // Breaks are replaced rather than removed, so the words on either side stay apart.
    for (QChar &c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

} // namespace

QString selectedCellsText(const QTableView *view) {
    const QAbstractItemModel *model = view->model();
    if (!model)
        return {};
    const QItemSelectionModel *selection = view->selectionModel();
    QItemSelection block = selection->selection();
    // With nothing selected, only the current cell is copied.
    if (block.isEmpty() && view->currentIndex().isValid())
        block.select(view->currentIndex(), view->currentIndex());
    if (block.isEmpty())
        return {};
    // The block spans the outermost rows of all ranges and the union of their columns; e.g. rows
    // 1-2 × columns 0-1 plus row 4 × column 3 give rows 1-4 with columns 0, 1 and 3.
    int top = block.first().top();
    int bottom = block.first().bottom();
    QSet<int> blockColumns;
    for (const QItemSelectionRange &range : std::as_const(block)) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
        for (int column = range.left(); column <= range.right(); ++column)
            blockColumns.insert(column);
    }
    QList<int> columns;
    // Intersecting with shownColumns drops hidden columns and puts the rest in on-screen order.
    for (const int column : shownColumns(view))
        if (blockColumns.contains(column))
            columns.append(column);

    QStringList lines;
    for (int row = top; row <= bottom; ++row) {
        if (view->isRowHidden(row))
            continue;
        QStringList cells;
        for (const int column : columns) {
            const QModelIndex index = model->index(row, column);
            // A cell inside the block but in no selected range gives an empty field, so the pasted
            // columns stay aligned.
            cells << (block.contains(index) ? oneCell(index.data().toString()) : QString());
        }
        lines << cells.join(u'\t');
    }
    // Every line, the last included, ends with a newline.
    return lines.join(u'\n') + u'\n';
}

exporting::Sheet gridSheet(const QTableView *view, const QString &name) {
    // With no model, the sheet keeps its name but has no columns or rows.
    exporting::Sheet sheet{name, {}, {}};
    const QAbstractItemModel *model = view->model();
    if (!model)
        return sheet;
    const QList<int> columns = shownColumns(view);
    for (const int column : columns)
        sheet.columns.append({model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                              model->headerData(column, Qt::Horizontal, kPictureRole).toString()});
    for (int row = 0; row < model->rowCount(); ++row) {
        if (view->isRowHidden(row))
            continue;
        QList<exporting::Cell> cells;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QModelIndex index = model->index(row, columns[i]);
            // An invalid stored value means the model gives no kStoredValueRole here, so the
            // displayed text is used instead; the column's picture goes along to toCell.
            const QVariant stored = index.data(kStoredValueRole);
            cells.append(exporting::toCell(stored.isValid() ? stored : index.data(),
                                           sheet.columns[i].picture));
        }
        sheet.rows.append(std::move(cells));
    }
    return sheet;
}

} // namespace common
