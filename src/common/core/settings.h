#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace store {
class Database;
}

namespace common {

// The two one-row settings tables: `srf` (program options) and `dwm` (company name and
// report titles). Reads always see the stored row; writes store at once.
QVariant setting(store::Database &db, const QString &table, const QString &column);
void setSetting(store::Database &db, const QString &table, const QString &column,
                const QVariant &value);

inline QVariant option(store::Database &db, const QString &column) {
    return setting(db, QStringLiteral("srf"), column);
}
inline void setOption(store::Database &db, const QString &column, const QVariant &value) {
    setSetting(db, QStringLiteral("srf"), column, value);
}

// The company row `dwm`: every column by name, as the report templates read it.
QVariantMap companyTitles(store::Database &db);
// Stores the given columns of the company row in one statement.
void saveCompanyTitles(store::Database &db, const QVariantMap &columns);

} // namespace common
