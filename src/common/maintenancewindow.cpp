/*
 * Implements the flow shared by maintenance windows. attach wires the mode signals to the
 * subclass's handlers and opens on the last row. Saves and deletes run through guarded, so store
 * failures become an error box instead of escaping. Each cancel and each completed save or delete
 * ends in afterWrite, which re-reads the rows, updates whether any exist and redraws. m_rows and
 * m_modes must be set before attach is called.
 */
#include "common/maintenancewindow.h"

#include "common/core/texts.h"
#include "common/editmodes.h"
#include "common/formparts.h"
#include "common/guarded.h"
#include "store/resultset.h"

#include <QPushButton>

namespace common {

void MaintenanceWindow::attach(const MaintenanceButtons &buttons) {
    connect(m_rows, &store::ResultSet::currentChanged, this, [this] {
        // The form is redrawn only while browsing, so input being added or edited is not
        // overwritten by a row change.
        if (m_modes->mode() == EditModes::Mode::Browse)
            showCurrent();
    });
    connect(m_modes, &EditModes::beginAdd, this, [this] { beginAdd(); });
    connect(m_modes, &EditModes::saveAdd, this, [this] { save(true); });
    connect(m_modes, &EditModes::beginEdit, this, [this] { beginEdit(); });
    connect(m_modes, &EditModes::saveEdit, this, [this] { save(false); });
    connect(m_modes, &EditModes::cancel, this, [this] { cancel(); });
    connect(m_modes, &EditModes::remove, this, [this] { remove(); });
    connect(buttons.exit, &QPushButton::clicked, this, &QDialog::reject);

    applyEntryRight(buttons);
    // count() - 1 selects the last row; with no rows this passes -1.
    m_rows->setCurrent(m_rows->count() - 1);
    m_modes->setHasRows(!m_rows->isEmpty());
    showCurrent();
}

void MaintenanceWindow::reject() {
    if (m_modes->mode() != EditModes::Mode::Browse) {
        cancel();
        return;
    }
    QDialog::reject();
}

void MaintenanceWindow::cancel() {
    m_modes->setMode(EditModes::Mode::Browse);
    afterWrite();
}

bool MaintenanceWindow::finishSave(const Outcome &outcome) {
    tell(outcome);
    // A refused save keeps the mode and the user's input; nothing is re-read.
    if (outcome.stayInMode)
        return false;
    m_modes->setMode(EditModes::Mode::Browse);
    afterWrite();
    return true;
}

void MaintenanceWindow::writeSave(const QString &doing, bool adding,
                                  const std::function<Outcome()> &write) {
    // A store failure comes back as an Outcome with stayInMode set, so finishSave returns false
    // and the current row is not moved.
    const Outcome outcome = guarded(doing, write);
    // The new row is taken to be the last one after the re-read, so it is made current.
    if (finishSave(outcome) && adding && outcome.ok())
        m_rows->setCurrent(m_rows->count() - 1);
}

void MaintenanceWindow::removeCurrent(const QString &doing, const QString &field,
                                      const std::function<Outcome()> &remove) {
    if (m_rows->isEmpty()) {
        Messages::current().remind(texts::kNothingToDelete);
        return;
    }
    // The question names the row by the current row's value of field.
    if (!Messages::current().confirm(texts::deleteQuestion(m_rows->value(field).toString())))
        return;
    tell(guarded(doing, remove));
    afterWrite();
}

void MaintenanceWindow::afterWrite() {
    m_rows->refresh();
    m_modes->setHasRows(!m_rows->isEmpty());
    showCurrent();
}

store::RowAsRead MaintenanceWindow::currentRow() const {
    // With no current row, an empty RowAsRead is returned.
    return m_rows->current() >= 0 ? m_rows->asRead(m_rows->current()) : store::RowAsRead();
}

} // namespace common
