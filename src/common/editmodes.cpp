/*
 * Drives a maintenance window's three buttons and its inputs from one mode. setMode rewrites the
 * captions and enables or locks the controls, and each click becomes one of two signals according
 * to the caption the button shows at that moment. The window answers the signals and calls setMode
 * once an action is done, while setHasRows keeps the edit button in step with whether there are
 * rows.
 */
#include "common/editmodes.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace common {

EditModes::EditModes(const Controls &controls, QObject *parent)
    : QObject(parent), m_controls(controls) {
    // The role comes from the caption, not from m_mode, so a button does whatever setMode last
    // wrote on it: 编辑(&E) begins an edit and 保存(&S) saves it.
    connect(controls.edit, &QPushButton::clicked, this,
            [this] { m_controls.edit->text() == kEdit ? emit beginEdit() : emit saveEdit(); });
    connect(controls.add, &QPushButton::clicked, this,
            [this] { m_controls.add->text() == kAdd ? emit beginAdd() : emit saveAdd(); });
    connect(controls.remove, &QPushButton::clicked, this,
            [this] { m_controls.remove->text() == kDelete ? emit remove() : emit cancel(); });
    // Sets the browse captions and states at once, so the buttons are right before any signal.
    setMode(Mode::Browse);
}

void EditModes::setMode(Mode mode) {
    m_mode = mode;
    const bool browsing = mode == Mode::Browse;
    m_controls.edit->setText(mode == Mode::Edit ? kSave : kEdit);
    m_controls.add->setText(mode == Mode::Add ? kSave : kAdd);
    m_controls.remove->setText(browsing ? kDelete : kCancel);
    // While adding, edit is disabled and remove reads 取消; while editing, add is disabled instead.
    m_controls.edit->setEnabled(browsing ? m_hasRows : mode == Mode::Edit);
    m_controls.add->setEnabled(browsing || mode == Mode::Add);
    for (QWidget *widget : m_controls.browseOnly)
        widget->setEnabled(browsing);
    for (QWidget *widget : m_controls.entries) {
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            edit->setReadOnly(browsing);
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
            spin->setReadOnly(browsing);
    }
    for (QWidget *widget : m_controls.inputs)
        widget->setEnabled(!browsing);
}

void EditModes::setHasRows(bool hasRows) {
    m_hasRows = hasRows;
    // Outside browsing, the mode alone governs the edit button, so the row flag is only kept for
    // the next return to Browse.
    if (m_mode == Mode::Browse)
        m_controls.edit->setEnabled(hasRows);
}

} // namespace common
