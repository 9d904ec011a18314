#pragma once

#include "common/messages.h"
#include "store/database.h"

#include <QString>

namespace common {

// What a save or delete came to: nothing to say on success, or the message to show and
// whether the window stays in its add or edit mode (input kept) or goes back to browsing.
struct Outcome {
    QString message;
    bool stayInMode = false;

    bool ok() const { return message.isEmpty(); }
    static Outcome done() { return {}; }
    static Outcome refuse(const QString &message) { return {message, true}; }
    static Outcome discard(const QString &message) { return {message, false}; }
};

// Runs a write; a failure of the store is shown by the general error box and abandons the
// action, the window staying as it was.
template <typename Write> Outcome runGuarded(Write write) {
    try {
        return write();
    } catch (const store::Error &error) {
        Messages::current().error(error.message());
        return {QString(), true};
    }
}

// Tells the user what a refused or failed write came to.
inline void tell(const Outcome &outcome) {
    if (!outcome.message.isEmpty())
        Messages::current().remind(outcome.message);
}

} // namespace common
