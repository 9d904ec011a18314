#pragma once

#include <QDate>
#include <QDateTime>

namespace common {

// Today and now come from here, so tests can fix the time.
class Clock {
  public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    // A valid value freezes the clock at that moment; an invalid one restores real time.
    static void set(const QDateTime &fixed);
};

} // namespace common
