#pragma once

class QTableView;
class QWidget;

namespace store {
class Database;
class ResultSet;
} // namespace store

namespace settle {

// The catalogue's prices as the statement chooser corrects them (DBGrid2): each material with
// its unit price, which alone can be edited (the numeric key rule: no second point) and is
// stored in the catalogue as soon as its cell is left.
QTableView *makePriceGrid(QWidget *parent, store::Database &db, store::ResultSet *materials);

} // namespace settle
