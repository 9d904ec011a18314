#pragma once

#include <QString>
#include <QTextStream>
#include <functional>

struct PairedTimes {
    double floorMs;
    double ms;
};

// Medians of several runs of an operation and of its floor, run in turns so that a change in the
// machine's load weighs on both alike.
PairedTimes pairedMedianMs(const std::function<void()> &floor,
                           const std::function<void()> &operation);

// One result line: the operation, its time, the floor it was measured against and the ratio of
// the two, so a line reads on its own.
void report(QTextStream &out, const QString &operation, const PairedTimes &times);
