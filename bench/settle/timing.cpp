/*
 * Times an operation against its floor: each round runs the floor and then the operation, and the
 * medians of the two series are compared. pairedMedianMs wraps a plain operation so that it times
 * itself, which lets both entry points share pairedSelfTimedMs. report prints the two medians and
 * their ratio as one aligned line.
 */
#include "timing.h"

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace {

double elapsedMs(const std::function<void()> &operation) {
    QElapsedTimer timer;
    timer.start();
    operation();
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    // The middle value for an odd count, and the upper of the two middle values for an even one:
    // both 7 and 6 runs pick index 3. runs must be at least 1.
    return times[times.size() / 2];
}

} // namespace

PairedTimes pairedMedianMs(const std::function<void()> &floor,
                           const std::function<void()> &operation, int runs) {
    return pairedSelfTimedMs(
        floor, [&] { return elapsedMs(operation); }, runs);
}

PairedTimes pairedSelfTimedMs(const std::function<void()> &floor,
                              const std::function<double()> &selfTimed, int runs) {
    std::vector<double> floorTimes;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // The floor always runs first within a round, so the two series alternate.
        floorTimes.push_back(elapsedMs(floor));
        times.push_back(selfTimed());
    }
    return {median(floorTimes), median(times)};
}

void report(QTextStream &out, const QString &operation, const PairedTimes &times) {
    out << QStringLiteral("%1 %2 ms  floor %3 ms  %4x floor\n")
               .arg(operation, -50)
               .arg(times.ms, 9, 'f', 2)
               .arg(times.floorMs, 8, 'f', 2)
               .arg(times.ms / times.floorMs, 6, 'f', 2);
    out.flush();
}
