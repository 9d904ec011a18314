#pragma once

#include <QStringList>

namespace store {

class Database;

// Copies the rows of every table that keeps a yard's data (all but the work tables, whose rows
// are scratch) from one store into another, of either kind, in the order they were entered:
// what the target's tables held is replaced. The caller holds a transaction on the target, so
// that it holds all of the source or what it held before, and reads the source inside one of
// its own (Transaction::Kind::Snapshot), so that the copy is of one moment. A value the target's
// column cannot take (text in a number column of a damaged file store) fails the copy.
void copyTables(Database &from, Database &to);

// The tables of a yard's records (materials, contracts, movements, charges, payments) that hold
// rows, each as "name (rows)"; empty for a store that holds no records yet.
QStringList tablesWithRecords(Database &db);

} // namespace store
