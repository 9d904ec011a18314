#pragma once

#include "common/core/outcome.h"
#include "store/rowasread.h"

#include <QDialog>
#include <functional>

namespace store {
class ResultSet;
}

namespace common {

class EditModes;
struct MaintenanceButtons;

// The frame every maintenance window shares: its rows, the three modes with their two-role
// buttons, the user-right rule, and what follows a write. A window builds its controls,
// sets m_rows and m_modes, then calls attach(); it supplies only what differs.
class MaintenanceWindow : public QDialog {
    Q_OBJECT
  protected:
    using QDialog::QDialog;

    // Wires the buttons to the handlers below, applies the user-right rule and shows the
    // last row, as every such window opens on it.
    void attach(const MaintenanceButtons &buttons);

    // Escape and the close box first drop the line being entered or edited, as 取消 does; only
    // from browsing do they leave.
    void reject() override;

    virtual void showCurrent() = 0;
    virtual void beginAdd() = 0;
    virtual void beginEdit() = 0;
    virtual void save(bool adding) = 0;
    virtual void remove() = 0;
    virtual void cancel();

    // Tells the user what a save came to; unless it keeps the mode, goes back to browsing
    // over re-read rows. True when the window is browsing again.
    bool finishSave(const Outcome &outcome);
    // Runs the write of a checked save; after an add that went through, the new row (the last
    // one) is current.
    void writeSave(const QString &doing, bool adding, const std::function<Outcome()> &write);
    // Deletes the current row: tells the user when there is nothing to delete, otherwise asks to
    // confirm naming the row by `field`, runs `remove` and re-reads.
    void removeCurrent(const QString &doing, const QString &field,
                       const std::function<Outcome()> &remove);
    // Re-reads the rows after a write, keeping the current row where it can.
    void afterWrite();
    // The current row as read, for a write that edits or deletes it.
    store::RowAsRead currentRow() const;

    store::ResultSet *m_rows = nullptr;
    EditModes *m_modes = nullptr;
};

} // namespace common
