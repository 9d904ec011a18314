#pragma once

#include <QStringList>
#include <functional>

class QDialog;

namespace common {

// Every window opened from another runs through here. The program runs it modally; a test
// installs a driver that plays the user's part on the shown window instead of a nested
// event loop, so windows opened from windows can be driven too.
int runModal(QDialog &window);

// A test double: each window opened takes the next step of the script (none left: the
// window is just closed); every opened window's objectName is recorded in order.
class ScriptedWindows {
  public:
    using Step = std::function<void(QDialog &window)>;
    QList<Step> steps;
    QStringList opened;
};

// Installs a ScriptedWindows for the lifetime of the guard and gives access to it.
class ScriptedWindowsGuard {
  public:
    ScriptedWindowsGuard();
    ~ScriptedWindowsGuard();
    ScriptedWindows &operator*() { return m_windows; }
    ScriptedWindows *operator->() { return &m_windows; }

  private:
    ScriptedWindows m_windows;
};

} // namespace common
