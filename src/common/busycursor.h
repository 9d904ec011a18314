#pragma once

class QWidget;

namespace common {

// Shown around work that can keep the user waiting for more than a moment (a backup, the
// preparation of a long report): the window is painted first, so that nothing a dialog just
// closed left on it stays there while the work runs, then the pointer says the program is busy
// until the work ends. A message box shown meanwhile gets the usual pointer.
class BusyCursor {
  public:
    explicit BusyCursor(QWidget *window);
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// Runs `work` under the busy pointer and returns what it returns; what is shown of the result
// afterwards has the usual pointer again.
template <typename Work> auto whileBusy(QWidget *window, Work &&work) {
    const BusyCursor busy(window);
    return work();
}

} // namespace common
