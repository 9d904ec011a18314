#pragma once

#include <QString>

namespace backup {

// What a backup or restore came to: the message to show, on failure what went wrong underneath
// (for the error output of a command; the window shows only the message), and beside a done
// message what the user should know as well (shown by the window and the commands).
struct Result {
    bool ok = false;
    QString message;
    QString reason;
    QString note;

    static Result done(const QString &message, const QString &note = {}) {
        return {true, message, {}, note};
    }
    static Result failed(const QString &message, const QString &reason) {
        return {false, message, reason, {}};
    }
    // The message with the note under it, as one text.
    QString shown() const { return note.isEmpty() ? message : message + u'\n' + note; }
};

} // namespace backup
