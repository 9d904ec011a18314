#include "timing.h"

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace {

constexpr int kRuns = 7;

double elapsedMs(const std::function<void()> &operation) {
    QElapsedTimer timer;
    timer.start();
    operation();
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

double medianMs(const std::function<void()> &operation) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i)
        times.push_back(elapsedMs(operation));
    return median(times);
}

PairedTimes pairedMedianMs(const std::function<void()> &floor,
                           const std::function<void()> &operation) {
    std::vector<double> floorTimes;
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        floorTimes.push_back(elapsedMs(floor));
        times.push_back(elapsedMs(operation));
    }
    return {median(floorTimes), median(times)};
}

void report(QTextStream &out, const QString &operation, double ms, double floorMs) {
    out << QStringLiteral("%1 %2 ms %3x floor\n")
               .arg(operation, -44)
               .arg(ms, 9, 'f', 2)
               .arg(ms / floorMs, 6, 'f', 2);
    out.flush();
}
