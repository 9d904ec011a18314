#include "settle/core/calculationmethod.h"

#include "store/database.h"
#include "store/storedvalues.h"

namespace settle {

std::optional<Method> methodFromCode(double code) {
    if (code == 0)
        return Method::LookBack;
    if (code == 1)
        return Method::LookBackInclusive;
    if (code == 2)
        return Method::LookAhead;
    return std::nullopt;
}

Method storedMethod(store::Database &db) {
    const QList<store::Row> rows =
        db.select(db.rowKey() + QStringLiteral(", b1"), QStringLiteral("srf"), {}, 1);
    if (rows.isEmpty())
        return Method::LookBack;
    // A code that names no method would count the days of the first one without a word.
    const double code = store::checkedNumber(
        db, {QStringLiteral("srf"), QStringLiteral("b1"), rows[0][0].toLongLong()}, rows[0][1]);
    return methodFromCode(code).value_or(Method::LookBack);
}

void resetUnknownMethod(store::Database &db) {
    db.exec(QStringLiteral("UPDATE srf SET b1 = 0 WHERE b1 > 2"));
}

} // namespace settle
