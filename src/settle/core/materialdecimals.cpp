/*
 * Reads each catalogue material's decimal places once into a map keyed by lower-case name, which
 * of() then looks up. A count is kept only when it is a whole number from 0 to 4; any other count,
 * or a name missing from the catalogue, gives no places.
 */
#include "settle/core/materialdecimals.h"

#include "store/database.h"
#include "store/storedvalues.h"

#include <QSet>

namespace settle {

MaterialDecimals::MaterialDecimals(store::Database &db) {
    const QList<store::Row> rows =
        db.select(QStringLiteral("namea, numsb, ") + db.rowKey(), QStringLiteral("sp1"));
    // Of two names that differ only in letter case, the first in the catalogue decides.
    QSet<QString> seen;
    for (const store::Row &row : rows) {
        const QString name = row[0].toString().toLower();
        if (seen.contains(name))
            continue;
        // The name counts as seen even if its count is rejected below, so a later spelling that
        // differs only in case cannot supply places.
        seen.insert(name);
        // A text would read as 0 places: refused, naming it.
        const double places = store::checkedNumber(db,
                                                   {QStringLiteral("sp1"),
                                                    QStringLiteral("numsb"),
                                                    row[2].toLongLong(),
                                                    {},
                                                    row[0].toString()},
                                                   row[1]);
        // A null count keeps no entry, whatever checkedNumber returned for it; 2.5 or 5 keeps none
        // either.
        if (!row[1].isNull() && places >= 0 && places <= 4 && places == int(places))
            m_places.insert(name, int(places));
    }
}

std::optional<int> MaterialDecimals::of(const QString &material) const {
    const auto found = m_places.constFind(material.toLower());
    if (found == m_places.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace settle
