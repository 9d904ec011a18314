#pragma once

#include "print/core/report.h"

#include <QHash>

namespace print {

// One pass over the template and its data; the page count is known only from an earlier pass
// (0 before it). With `withTables` the report is also kept as tables; a pass that only counts
// the pages does without them. Given `eachPage`, every page is handed to it as soon as it is
// laid out and none is kept. Throws ReportError on a fault in the template.
PreparedReport preparePages(ReportTemplate design, const QHash<QString, Dataset *> &datasets,
                            const ValueCallback &callback, int totalPages, bool withTables,
                            const PageSink &eachPage = {});

// Whether any text shows the page count, which takes a second pass.
bool showsPageCount(const ReportTemplate &design);

} // namespace print
