#include "print/core/reportsheet.h"

#include <algorithm>

namespace print {
namespace {

constexpr qreal kSameEdge = 0.5; // points: edges this close line up

struct Column {
    qreal left = 0;
    qreal right = 0;
    QString caption;
};

// The columns of a table: the items of its data rows (of all its rows when it has none).
QList<Column> columnsOf(const PreparedTable &table) {
    const bool anyData = std::any_of(table.rows.cbegin(), table.rows.cend(), [](const auto &row) {
        return row.kind == PreparedRow::Kind::Data;
    });
    QList<Column> columns;
    for (const PreparedRow &row : table.rows)
        if (!anyData || row.kind == PreparedRow::Kind::Data)
            for (const PreparedCell &cell : row.cells)
                if (std::none_of(columns.cbegin(), columns.cend(), [&](const Column &c) {
                        return qAbs(c.left - cell.left) < kSameEdge;
                    }))
                    columns.append({cell.left, cell.right, {}});
    std::sort(columns.begin(), columns.end(),
              [](const Column &a, const Column &b) { return a.left < b.left; });
    return columns;
}

// The column an item starts in.
qsizetype columnAt(const QList<Column> &columns, qreal left) {
    qsizetype at = 0;
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns[i].left <= left + kSameEdge)
            at = i;
    return at;
}

// The headings printed over the column, from the top down. The lowest one names the column it
// starts over; further columns under it (a name and its settled flag under 单位名称) go without,
// while a heading above others (已交押金 over 银行 and 现金) names every column below it.
QString captionOf(const QList<PreparedCell> &headings, const Column &column) {
    QList<PreparedCell> over;
    for (const PreparedCell &heading : headings)
        if (heading.left <= column.left + kSameEdge && heading.right >= column.left + 2 * kSameEdge)
            over << heading;
    std::sort(over.begin(), over.end(),
              [](const PreparedCell &a, const PreparedCell &b) { return a.top < b.top; });
    if (!over.isEmpty() && over.last().left < column.left - kSameEdge)
        over.removeLast();
    QStringList words;
    for (const PreparedCell &heading : over)
        words << heading.value.toString().remove(u'\n').trimmed();
    return words.join(u' ');
}

// The display picture of a number printed with `decimals` places.
QString numberPicture(int decimals) {
    const QString digits =
        decimals > 0 ? QStringLiteral("#0.") + QString(decimals, u'0') : QStringLiteral("#0");
    return digits + QStringLiteral(";-") + digits;
}

// An item's value as a cell: a number with the decimals it printed with (a column may hold the
// quantities of materials of different decimals and the amounts under them), a date, or text.
exporting::Cell cellOf(const PreparedCell &cell) {
    switch (cell.value.typeId()) {
    case QMetaType::Double:
        return cell.decimals < 0 ? exporting::Cell{cell.value.toDouble()}
                                 : exporting::Cell{exporting::Figure{cell.value.toDouble(),
                                                                     numberPicture(cell.decimals)}};
    case QMetaType::QDate:
        return cell.value.toDate();
    default:
        return cell.value.isNull() ? exporting::Cell{} : exporting::Cell{cell.value.toString()};
    }
}

// A band's items as sheet rows: one per line of items (a band may print titles over values).
QList<QList<exporting::Cell>> rowsOf(const PreparedRow &row, const QList<Column> &columns) {
    QList<qreal> lines;
    for (const PreparedCell &cell : row.cells)
        if (!cell.value.isNull() && std::none_of(lines.cbegin(), lines.cend(), [&](qreal top) {
                return qAbs(top - cell.top) < kSameEdge;
            }))
            lines << cell.top;
    std::sort(lines.begin(), lines.end());
    QList<QList<exporting::Cell>> rows;
    for (const qreal top : lines) {
        QList<exporting::Cell> cells(columns.size());
        for (const PreparedCell &cell : row.cells) {
            if (cell.value.isNull() || qAbs(cell.top - top) >= kSameEdge)
                continue;
            exporting::Cell &into = cells[columnAt(columns, cell.left)];
            // Two items starting in one column share its cell as text.
            if (const auto *text = std::get_if<QString>(&into))
                into = *text + u' ' + cell.value.toString();
            else
                into = cellOf(cell);
        }
        rows.append(cells);
    }
    return rows;
}

} // namespace

exporting::Sheet reportSheet(const PreparedReport &report, const QString &name) {
    exporting::Sheet sheet{name, {}, {}};
    for (qsizetype t = 0; t < report.tables.size(); ++t) {
        const PreparedTable &table = report.tables[t];
        QList<Column> columns = columnsOf(table);
        for (Column &column : columns)
            column.caption = captionOf(table.headings, column);
        while (sheet.columns.size() < columns.size())
            sheet.columns.append(exporting::SheetColumn{});
        if (t == 0) {
            for (qsizetype c = 0; c < columns.size(); ++c)
                sheet.columns[c] = {columns[c].caption, {}};
        } else {
            QList<exporting::Cell> headings;
            for (const Column &column : columns)
                headings.append(column.caption.isEmpty() ? exporting::Cell{}
                                                         : exporting::Cell{column.caption});
            sheet.rows.append(headings);
        }
        for (const PreparedRow &row : table.rows)
            sheet.rows.append(rowsOf(row, columns));
    }
    return sheet;
}

} // namespace print
