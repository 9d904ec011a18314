#pragma once

#include "print/core/report.h"
#include "settle/core/openstatement.h"
#include "settle/core/printsettings.h"

#include <optional>

namespace settle {

// The printed statement of an opened statement, ready to prepare: the template of the stored
// format (or of `format`), the rows the statement shows, the contract, the sums and the amount
// due, the settings' row and footer heights and charges summary, and the value callback that
// prints each row as its format and material want. The statement window's 打印(&P) and the
// print-statement command both print through here, so both print the same statement.
// Stores what printing stores in the contract (printedExtras); throws store::Error.
print::Report statementReport(store::Database &db, const OpenedStatement &statement,
                              std::optional<PrintFormat> format = std::nullopt);

} // namespace settle
