#pragma once

#include <optional>

namespace store {
class Database;
}

namespace settle {

// The three day-counting methods of the settings (srf.b1); the values are the stored codes.
enum class Method {
    // 退租日算1天(不算出租日): a movement row charges the days since the previous movement at the
    // balance held before it; a closing row per material runs to the cut-off date.
    LookBack = 0,
    // 退租日算1天(不算退还日): as LookBack, but the closing interval counts its first day too.
    LookBackInclusive = 1,
    // 退租日算2天: a movement row charges from its own date to the next movement at the balance
    // after it, counting both ends; no closing rows.
    LookAhead = 2,
};

// The method a stored code names, or nothing for a code that names none.
std::optional<Method> methodFromCode(double code);

// The method of the settings row. Only the settings screen writes it, and the main window turns a
// code above 2 back into 0; a code that names no method (text, a fraction, below 0, or above 2
// where no main window turned it back) is refused, naming it.
Method storedMethod(store::Database &db);

// A code above 2 (an old store's) turns back into 0, as the main window does when it comes back.
void resetUnknownMethod(store::Database &db);

} // namespace settle
