#pragma once

#include <QString>

namespace backup {

// What a backup or restore came to: the message to show, and on failure what went wrong
// underneath (for the error output of a command; the window shows only the message).
struct Result {
    bool ok = false;
    QString message;
    QString reason;

    static Result done(const QString &message) { return {true, message, {}}; }
    static Result failed(const QString &message, const QString &reason) {
        return {false, message, reason};
    }
};

} // namespace backup
