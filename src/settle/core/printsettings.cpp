/*
 * Reads the statement's print options from the first srf row, keeping the PrintSettings defaults
 * when srf has no rows. It also writes the row height and the charges summary back. Both writes
 * are UPDATEs without a WHERE, so they set every srf row.
 */
#include "settle/core/printsettings.h"

#include "store/database.h"
#include "store/storedvalues.h"

#include <QtGlobal>

namespace settle {

PrintSettings readPrintSettings(store::Database &db) {
    const QList<store::Row> rows =
        db.select(QStringLiteral("b6, b5, b3, b8, ") + db.rowKey(), QStringLiteral("srf"), {}, 1);
    PrintSettings settings;
    if (rows.isEmpty())
        return settings;
    const store::Row &row = rows.first();
    // Any code but 1 or 2 keeps the default ItemsAndStops format.
    const int format = int(store::toNumber(row[0]));
    if (format == 1 || format == 2)
        settings.format = PrintFormat(format);
    settings.chargesSummary =
        store::checkedNumber(db, {QStringLiteral("srf"), QStringLiteral("b5"), row[4].toLongLong()},
                             row[1]) == 1;
    const int footer = int(store::toNumber(row[2]));
    // A stored footer height of 0 or less is replaced by the height that matches the summary
    // option, for example 21 when the summary prints and 43 when it does not.
    settings.footerHeight =
        footer > 0 ? footer : (settings.chargesSummary ? kFooterWithSummary : kFooterAlone);
    settings.rowHeight = qBound(kMinRowHeight, int(store::toNumber(row[3])), kMaxRowHeight);
    return settings;
}

void storeRowHeight(store::Database &db, int height) {
    db.exec(QStringLiteral("UPDATE srf SET b8 = ?"),
            {qBound(kMinRowHeight, height, kMaxRowHeight)});
}

void storeChargesSummary(store::Database &db, bool printed) {
    db.exec(QStringLiteral("UPDATE srf SET b5 = ?, b3 = ?"),
            {printed ? 1 : 0, printed ? kFooterWithSummary : kFooterAlone});
}

} // namespace settle
