#pragma once

#include "common/core/seam.h"

#include <QList>
#include <QString>
#include <memory>

class QWidget;

namespace common {

// What a file dialog is asked to show.
struct FileRequest {
    QString caption;
    QString filters; // as QFileDialog takes them
    // The folder the dialog starts in; a path ending in a file name proposes that name.
    QString start{};
    // Saving only: whether the dialog itself asks before an existing file is chosen; a window
    // that asks its own question turns it off, so the user is not asked twice.
    bool asksBeforeReplacing = true;
};

// Open and save file dialogs, behind a seam so tests can supply the file names. A dialog
// starts in the folder of the last file chosen, unless the request names a folder of its own.
class FileDialogs : public Seam<FileDialogs> {
  public:
    virtual ~FileDialogs() = default;
    // An empty name when the user cancels.
    QString openFileName(QWidget *parent, const FileRequest &request);
    // `selectedFilter` (may be null) receives the file type the user chose, if the dialog tells.
    QString saveFileName(QWidget *parent, const FileRequest &request, QString *selectedFilter);

    // The system's dialogs.
    static std::unique_ptr<FileDialogs> makeReal();

  protected:
    // The dialogs themselves, given the request with its starting folder filled in.
    virtual QString chooseOpen(QWidget *parent, const FileRequest &request) = 0;
    virtual QString chooseSave(QWidget *parent, const FileRequest &request,
                               QString *selectedFilter) = 0;

  private:
    FileRequest startingWhereLeft(const FileRequest &request) const;
    QString remember(const QString &chosen);

    QString m_lastFolder; // of the last file chosen in any dialog of this run
};

// A test double: answers with the given names in order, then as if cancelled.
class ScriptedFileDialogs : public FileDialogs {
  public:
    QStringList names;           // the next answers
    QList<FileRequest> requests; // the dialogs asked for, in order, as shown

  protected:
    QString chooseOpen(QWidget *, const FileRequest &request) override;
    QString chooseSave(QWidget *, const FileRequest &request, QString *) override;
};

// Installs ScriptedFileDialogs for the lifetime of the guard.
using ScriptedFileDialogsGuard = SeamGuard<ScriptedFileDialogs>;

} // namespace common
