#pragma once

#include "timing.h"

#include <QString>
#include <QTextStream>

namespace store {
class Database;
}

// What one store's size costs: the statement of its largest contract (whole period, with its
// work-table write) against that contract's own rows read in order, and the two summaries
// against every movement of the open contracts read.
struct ScaleTimes {
    QString store; // the store's size, in words
    qint64 statementRows = 0;
    qint64 openMovements = 0;
    PairedTimes statement{};
    PairedTimes distribution{};
    PairedTimes fees{};
};

// Times the three on a store built by buildSyntheticStore, `runs` times each in turns with its
// floor, and prints one line each.
ScaleTimes timeAtScale(store::Database &db, const QString &largest, const QString &storeSize,
                       int runs, QTextStream &out);

// Prints how the times grew from one store to the larger one: the statement's with its own
// rows, the summaries' with the movements of the open contracts.
void compareScales(const ScaleTimes &base, const ScaleTimes &scaled, QTextStream &out);
