#pragma once

#include <QDate>
#include <optional>

namespace store {
class Database;
}

namespace entry {

// Where the date of a new movement starts: on the date of the last row listed, or today. The
// choice is the program option `b7` and lasts from one opening of the screen to the next.
enum class DateProposal { LastRow = 0, Today = 1 };

DateProposal dateProposal(store::Database &db);
void setDateProposal(store::Database &db, DateProposal proposal);

// The date a new row starts on; with no row listed, the last-row proposal gives today too.
QDate proposedDate(DateProposal proposal, const std::optional<QDate> &lastRowDate,
                   const QDate &today);

} // namespace entry
