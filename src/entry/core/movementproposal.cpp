/*
 * Keeps the date-proposal choice in program option b7 and derives a new movement's date from it.
 */
#include "entry/core/movementproposal.h"

#include "common/core/settings.h"
#include "store/database.h"

namespace entry {
namespace {
const QString kOption = QStringLiteral("b7");
}

DateProposal dateProposal(store::Database &db) {
    // Only a stored 1 means Today; any other value gives LastRow.
    return store::toNumber(common::option(db, kOption)) == 1 ? DateProposal::Today
                                                             : DateProposal::LastRow;
}

void setDateProposal(store::Database &db, DateProposal proposal) {
    common::setOption(db, kOption, double(proposal));
}

QDate proposedDate(DateProposal proposal, const std::optional<QDate> &lastRowDate,
                   const QDate &today) {
    // Today is the fallback whenever no last-row date is given or it is invalid, even under
    // LastRow.
    if (proposal == DateProposal::LastRow && lastRowDate && lastRowDate->isValid())
        return *lastRowDate;
    return today;
}

} // namespace entry
