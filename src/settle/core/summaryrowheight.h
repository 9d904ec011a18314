#pragma once

// The height of a printed summary's rows, which the user sets on the summary window and the
// template reads: srf.b9 for the distribution summary, srf.b10 for the fee summary.

#include <QString>

namespace store {
class Database;
}

namespace settle {

inline constexpr int kMinPrintRowHeight = 10;
inline constexpr int kMaxPrintRowHeight = 999;

// The stored height, brought into 10..999; a value that is no number reads as the installation's
// 20.
int printRowHeight(store::Database &db, const QString &column);

// Stores the height brought into 10..999 and returns what was stored.
int setPrintRowHeight(store::Database &db, const QString &column, int height);

} // namespace settle
