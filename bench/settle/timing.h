#pragma once

#include <QString>
#include <QTextStream>
#include <functional>

struct PairedTimes {
    double floorMs;
    double ms;
};

// Medians of several runs of an operation and of its floor, run in turns so that a change in the
// machine's load weighs on both alike; fewer runs for operations of seconds.
inline constexpr int kRuns = 7;
PairedTimes pairedMedianMs(const std::function<void()> &floor,
                           const std::function<void()> &operation, int runs = kRuns);

// The same for an operation that measures itself (the part a user waits for) and returns its
// time in milliseconds.
PairedTimes pairedSelfTimedMs(const std::function<void()> &floor,
                              const std::function<double()> &selfTimed, int runs = kRuns);

// One result line: the operation, its time, the floor it was measured against and the ratio of
// the two, so a line reads on its own.
void report(QTextStream &out, const QString &operation, const PairedTimes &times);
