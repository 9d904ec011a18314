#pragma once

#include <QTextStream>

namespace store {
class Database;
}

// Times the two summaries over every open contract, and the customer-balance and stock figures
// beside them, against their floor: every column of every movement of the open contracts read
// through SQLite's C interface from the same store file. Prints one line each and returns the
// slower summary's ratio to the floor.
double benchmarkSummaries(store::Database &db, QTextStream &out);
