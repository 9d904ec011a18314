/*
 * Reads and writes the printed row height kept as a settings option, clamping in both directions
 * to kMinPrintRowHeight..kMaxPrintRowHeight.
 */
#include "settle/core/summaryrowheight.h"

#include "common/core/settings.h"
#include "store/storedvalues.h"

#include <QtGlobal>
#include <cmath>

namespace settle {
namespace {

constexpr int kInstalledRowHeight = 20;

} // namespace

int printRowHeight(store::Database &db, const QString &column) {
    const QVariant stored = common::option(db, column);
    double height = 0;
    if (stored.isNull() || !store::readStoredNumber(stored, &height))
        return kInstalledRowHeight;
    // The inner bound to ±1e6 keeps the rounded value within int range before the outer clamp;
    // 12.6 reads as 13 and 5000 as 999.
    return qBound(kMinPrintRowHeight, int(std::lround(qBound(-1e6, height, 1e6))),
                  kMaxPrintRowHeight);
}

int setPrintRowHeight(store::Database &db, const QString &column, int height) {
    const int bounded = qBound(kMinPrintRowHeight, height, kMaxPrintRowHeight);
    common::setOption(db, column, bounded);
    return bounded;
}

} // namespace settle
