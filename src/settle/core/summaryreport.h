#pragma once

#include "print/core/report.h"
#include "settle/core/summary.h"

#include <QDate>

namespace store {
class Database;
}

namespace settle {

// What a printed summary shows besides its lines, as the window's controls stand when it prints.
struct SummaryReportChoice {
    SummaryKind kind = SummaryKind::Distribution;
    QDate cutOff;
    MaterialChoice material; // the fee summary's; its heading names it
};

// The printed summary of the lines its last run stored (runSummary), in their order: the headings
// of the catalogue, the cut-off date and the material choice, the row height of the settings and
// the company's titles. Throws store::Error.
print::Report summaryReport(store::Database &db, const SummaryReportChoice &choice);

} // namespace settle
