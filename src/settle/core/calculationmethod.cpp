#include "settle/core/calculationmethod.h"

#include "store/database.h"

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
    const double code =
        store::toNumber(db.scalar(QStringLiteral("SELECT b1 FROM srf ORDER BY rowid")));
    return methodFromCode(code).value_or(Method::LookBack);
}

void resetUnknownMethod(store::Database &db) {
    db.exec(QStringLiteral("UPDATE srf SET b1 = 0 WHERE b1 > 2"));
}

} // namespace settle
