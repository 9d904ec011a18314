#pragma once

#include <QString>

namespace exporting {

// The Excel number format that shows a cell as the program's display picture does: the date
// picture as a date, a sectioned number picture section by section ("#0.00;-#0.00;#" becomes
// "#0.00;-#0.00;"), a zero section that shows nothing left empty. Empty for no picture (Excel's
// General).
QString excelFormat(const QString &picture);

} // namespace exporting
