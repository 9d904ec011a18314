#include "entry/core/movementdeposits.h"

#include "store/database.h"

namespace entry {

double depositTotal(store::Database &db, const master::Contract &contract) {
    return store::toNumber(
        db.scalar(QStringLiteral("SELECT coalesce(sum(a1), 0) FROM sp3 WHERE numa=? AND khm=?"),
                  {contract.number, contract.customer}));
}

QString depositText(double total) {
    // Fifteen significant digits hide the binary noise of summed decimal amounts.
    return QStringLiteral("预收押金合计:") + QString::number(total, 'g', 15);
}

} // namespace entry
