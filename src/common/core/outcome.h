#pragma once

#include <QString>

namespace common {

// What a save or delete came to: nothing to say on success, or the message to show and
// whether the window stays in its add or edit mode (input kept) or goes back to browsing.
// ok() means there is nothing to say.
struct Outcome {
    QString message;
    bool stayInMode = false;

    bool ok() const { return message.isEmpty(); }
    static Outcome done() { return {}; }
    static Outcome refuse(const QString &message) { return {message, true}; }
    static Outcome discard(const QString &message) { return {message, false}; }
    // Saved, with something the user should know about it.
    static Outcome doneWithNote(const QString &note) { return {note, false}; }
};

} // namespace common
