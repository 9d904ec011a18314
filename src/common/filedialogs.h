#pragma once

#include "common/core/seam.h"

#include <QStringList>
#include <memory>

class QWidget;

namespace common {

// Open and save file dialogs, behind a seam so tests can supply the file names.
class FileDialogs : public Seam<FileDialogs> {
  public:
    virtual ~FileDialogs() = default;
    // An empty name when the user cancels; `filters` as QFileDialog takes them.
    virtual QString openFileName(QWidget *parent, const QString &caption,
                                 const QString &filters) = 0;
    // `selectedFilter` receives the file type the user chose, if the dialog tells.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &filters,
                                 QString *selectedFilter) = 0;

    // The system's dialogs.
    static std::unique_ptr<FileDialogs> makeReal();
};

// A test double: answers with the given names in order, then as if cancelled.
class ScriptedFileDialogs : public FileDialogs {
  public:
    QString openFileName(QWidget *, const QString &caption, const QString &) override;
    QString saveFileName(QWidget *, const QString &caption, const QString &, QString *) override;

    QStringList names;    // the next answers
    QStringList captions; // the dialogs asked for, in order
};

// Installs ScriptedFileDialogs for the lifetime of the guard.
using ScriptedFileDialogsGuard = SeamGuard<ScriptedFileDialogs>;

} // namespace common
