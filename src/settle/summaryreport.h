#pragma once

#include "settle/core/summaryheadings.h"
#include "settle/core/summarywindowkind.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

namespace print {
class Report;
}
namespace store {
class Database;
}

namespace settle {

// Fills a summary's printed report: the lines shown (dataset Query2 of the table's fields), the
// headings, the row height of the settings and the company's titles. Throws store::Error when
// the settings or the titles cannot be read.
void fillSummaryReport(print::Report &report, store::Database &db, const SummaryWindowKind &kind,
                       const SummaryHeadings &headings, const QStringList &fields,
                       const QList<QVariantList> &lines);

} // namespace settle
