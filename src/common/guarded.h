#pragma once

#include "common/core/outcome.h"
#include "common/messages.h"
#include "store/database.h"

#include <type_traits>

namespace common {

// The general error box: what the window was doing, then what the store said.
void showStoreError(const QString &doing, const store::Error &error);

// Runs a window's read or write of the store. A failure of the store is shown by the general
// error box and the action is abandoned: an action returning nothing gives false, one
// returning an Outcome gives an outcome that keeps the window in its mode.
template <class Action> auto guarded(const QString &doing, Action &&action) {
    using Result = std::invoke_result_t<Action>;
    try {
        if constexpr (std::is_void_v<Result>) {
            action();
            return true;
        } else {
            return action();
        }
    } catch (const store::Error &error) {
        showStoreError(doing, error);
        if constexpr (std::is_void_v<Result>)
            return false;
        else
            return Outcome{QString(), true};
    }
}

// Tells the user what a refused or failed write came to.
inline void tell(const Outcome &outcome) {
    if (!outcome.message.isEmpty())
        Messages::current().remind(outcome.message);
}

} // namespace common
