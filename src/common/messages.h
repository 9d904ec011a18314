#pragma once

#include "common/core/seam.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace common {

// Every message box of the program goes through here, so tests can answer them.
// Boxes are titled "提醒您!!"; a question offers OK and Cancel, OK meaning go ahead.
class Messages : public Seam<Messages> {
  public:
    virtual ~Messages() = default;
    virtual void remind(const QString &text) = 0;
    virtual bool confirm(const QString &text) = 0;
    virtual void error(const QString &text) = 0;
    // A question under a title of its own (OK and Cancel, OK meaning go ahead), for the few
    // boxes that are not reminders.
    virtual bool ask(const QString &title, const QString &text) = 0;

    // The real message boxes.
    static std::unique_ptr<Messages> makeReal();
};

inline constexpr const char *kMessageTitle = "提醒您!!";

// A test double: records every text shown and answers questions from a script.
class ScriptedMessages : public Messages {
  public:
    void remind(const QString &text) override;
    bool confirm(const QString &text) override;
    void error(const QString &text) override;
    bool ask(const QString &title, const QString &text) override;

    QStringList shown;   // every text, in the order shown
    QStringList titles;  // the title of each box shown, in the same order
    QList<bool> answers; // answers to the next questions; OK when exhausted
};

// Installs a ScriptedMessages for the lifetime of the guard.
using ScriptedMessagesGuard = SeamGuard<ScriptedMessages>;

} // namespace common
