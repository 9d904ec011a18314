#pragma once

#include <QString>
#include <QTextStream>
#include <functional>

// Median of several runs of an operation, in milliseconds.
double medianMs(const std::function<void()> &operation);

struct PairedTimes {
    double floorMs;
    double ms;
};

// Medians of several runs of an operation and of its floor, run in turns so that a change in the
// machine's load weighs on both alike.
PairedTimes pairedMedianMs(const std::function<void()> &floor,
                           const std::function<void()> &operation);

// One result line: the operation, its time and its ratio to the floor.
void report(QTextStream &out, const QString &operation, double ms, double floorMs);
