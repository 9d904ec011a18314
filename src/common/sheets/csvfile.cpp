/*
 * Builds a sheet's CSV text through common::CsvWriter, one text per cell as shownText renders it,
 * behind the UTF-8 byte-order mark.
 */
#include "common/sheets/csvfile.h"

#include "common/core/csv.h"
#include "common/sheets/cells.h"

namespace exporting {

QByteArray csvBytes(const Sheet &sheet) {
    QStringList captions;
    for (const SheetColumn &column : sheet.columns)
        captions << column.caption;
    common::CsvWriter csv(captions, sheet.rows.size());
    for (const QList<Cell> &row : sheet.rows) {
        for (qsizetype i = 0; i < sheet.columns.size(); ++i)
            csv.text(shownText(row.value(i), sheet.columns[i].picture));
        csv.endRow();
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + csv.result().toUtf8();
}

} // namespace exporting
