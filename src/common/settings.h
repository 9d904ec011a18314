#pragma once

#include <QString>
#include <QVariant>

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

} // namespace common
