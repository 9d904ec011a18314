#pragma once

#include <QColor>

class QTableView;
class QWidget;

namespace store {
class ResultSet;
}

namespace settle {

// Row colours of the statement: the balance carried into a date range on white, returns on
// money green, everything else (issues, closing rows) on aqua.
inline const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);
inline const QColor kAqua(0x00, 0xFF, 0xFF);

// The statement window's grid (DBGrid1) over the rows of its work table, in the order written.
QTableView *makeStatementGrid(QWidget *parent, store::ResultSet *rows);

} // namespace settle
