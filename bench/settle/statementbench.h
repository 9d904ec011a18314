#pragma once

#include <QString>
#include <QTextStream>

namespace store {
class Database;
}

struct StatementRatios {
    double statement = 0; // the slowest computation with its work-table write, × floor
    double command = 0;   // the slowest whole statement command, × floor
};

// Times the statement of one contract under each method, for the whole period and a date range:
// the computation with its work-table write, and the whole statement command as a user runs it
// (in the program, from its words to the CSV text), each against the floor measured in turns
// with it: the contract's movements read in statement order through SQLite's C interface.
// Prints one line each, and the old floor (the same read through Qt) for comparison.
StatementRatios benchmarkStatements(store::Database &db, const QString &contract, QTextStream &out);
