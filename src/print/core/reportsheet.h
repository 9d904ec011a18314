#pragma once

#include "common/sheets/sheet.h"
#include "print/core/prepared.h"

namespace print {

// A prepared report as one sheet, rows as its bands laid them out: a column for each item of the
// data rows, left to right, captioned with the column headings printed above it; then a row per
// band printed (data, group headers and footers, totals), each item in the column it starts in,
// numbers as numbers with the decimals they print with, dates as dates. A template's second report
// page follows below the first, starting with a row of its own headings. The title and the page
// furniture are left out.
exporting::Sheet reportSheet(const PreparedReport &report, const QString &name);

} // namespace print
