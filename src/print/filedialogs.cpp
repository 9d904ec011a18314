/*
 * Holds one process-wide FileDialogs behind current(), starting with the system dialogs. install
 * swaps it, and a null puts the system dialogs back. ScriptedFileDialogs answers from a queue of
 * names and records each caption it was shown, and ScriptedFileDialogsGuard installs one for its
 * own lifetime.
 */
#include "print/filedialogs.h"

#include <QFileDialog>

namespace print {
namespace {

class SystemFileDialogs : public FileDialogs {
  public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &filters) override {
        return QFileDialog::getOpenFileName(parent, caption, {}, filters);
    }
    QString saveFileName(QWidget *parent, const QString &caption, const QString &filters,
                         QString *selectedFilter) override {
        return QFileDialog::getSaveFileName(parent, caption, {}, filters, selectedFilter);
    }
};

// The function-local static is created on first use, so current() works before anyone calls
// install.
std::unique_ptr<FileDialogs> &slot() {
    static std::unique_ptr<FileDialogs> dialogs = std::make_unique<SystemFileDialogs>();
    return dialogs;
}

} // namespace

FileDialogs &FileDialogs::current() {
    return *slot();
}

void FileDialogs::install(std::unique_ptr<FileDialogs> dialogs) {
    // Passing null restores the system dialogs, so current() never hands out an empty slot.
    slot() = dialogs ? std::move(dialogs) : std::make_unique<SystemFileDialogs>();
}

QString ScriptedFileDialogs::openFileName(QWidget *, const QString &caption, const QString &) {
    captions << caption;
    // An empty queue answers like a cancelled dialog, with an empty name.
    return names.isEmpty() ? QString() : names.takeFirst();
}

QString ScriptedFileDialogs::saveFileName(QWidget *, const QString &caption, const QString &,
                                          QString *) {
    captions << caption;
    return names.isEmpty() ? QString() : names.takeFirst();
}

ScriptedFileDialogsGuard::ScriptedFileDialogsGuard() {
    auto dialogs = std::make_unique<ScriptedFileDialogs>();
    // The raw pointer is taken before ownership moves into the slot; it stays usable until the
    // destructor's install(nullptr) replaces and deletes that object.
    m_dialogs = dialogs.get();
    FileDialogs::install(std::move(dialogs));
}

ScriptedFileDialogsGuard::~ScriptedFileDialogsGuard() {
    FileDialogs::install(nullptr);
}

} // namespace print
