/*
 * Checks and writes the unit prices (dj) of the catalogue sp1.
 */
#include "settle/core/catalogueprices.h"

#include "store/database.h"
#include "store/storedvalues.h"

namespace settle {

std::optional<QString> missingPriceRefusal(store::Database &db) {
    // A price counts as missing when the stored value is no number (by noNumberCondition) or is 0;
    // a single such row is enough to refuse.
    const int missing = db.scalar(QStringLiteral("SELECT count(*) FROM sp1 WHERE %1 OR dj = 0")
                                      .arg(store::noNumberCondition(db, QStringLiteral("dj"))))
                            .toInt();
    if (missing > 0)
        return kPriceMissing;
    return std::nullopt;
}

void storeCataloguePrice(store::Database &db, const QString &material, double price) {
    // Every catalogue row with that name is updated; an unknown name changes nothing.
    db.exec(QStringLiteral("UPDATE sp1 SET dj = ? WHERE namea = ?"), {price, material});
}

} // namespace settle
