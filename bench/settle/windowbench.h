#pragma once

#include <QString>
#include <QTextStream>

namespace store {
class Database;
}

// Times the statement as a user opens it: from 确定 in the statement chooser, with the contract
// found and its period to today, until the statement window is shown with its rows and the
// program waits for the user again, against the `statement` command for the same contract and
// period run in turns with it. Prints one line and returns the ratio.
double benchmarkStatementWindow(store::Database &db, const QString &contract, QTextStream &out);
