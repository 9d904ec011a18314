/*
 * Shows open and save file dialogs behind the FileDialogs seam. Each public call fills in the
 * starting folder from the last file chosen, hands the request to a subclass's chooseOpen or
 * chooseSave, and then records the folder of any non-empty answer. SystemFileDialogs uses Qt's
 * non-native dialogs, while ScriptedFileDialogs records each request and answers from its list.
 * The last folder lives in the instance, so every dialog asked through one object shares it.
 */
#include "common/filedialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace common {
namespace {

// Qt's own dialogs: a desktop's native dialog speaks the desktop's language, Qt's speaks the
// program's Chinese.
constexpr QFileDialog::Options kOptions = QFileDialog::DontUseNativeDialog;

class SystemFileDialogs : public FileDialogs {
  protected:
    QString chooseOpen(QWidget *parent, const FileRequest &request) override {
        return QFileDialog::getOpenFileName(parent, request.caption, request.start, request.filters,
                                            nullptr, kOptions);
    }
    QString chooseSave(QWidget *parent, const FileRequest &request,
                       QString *selectedFilter) override {
        QFileDialog::Options options = kOptions;
        // The dialog's own question about replacing a file is turned off only when the request
        // says the window asks it itself.
        if (!request.asksBeforeReplacing)
            options |= QFileDialog::DontConfirmOverwrite;
        return QFileDialog::getSaveFileName(parent, request.caption, request.start, request.filters,
                                            selectedFilter, options);
    }
};

} // namespace

std::unique_ptr<FileDialogs> FileDialogs::makeReal() {
    return std::make_unique<SystemFileDialogs>();
}

QString FileDialogs::openFileName(QWidget *parent, const FileRequest &request) {
    return remember(chooseOpen(parent, startingWhereLeft(request)));
}

QString FileDialogs::saveFileName(QWidget *parent, const FileRequest &request,
                                  QString *selectedFilter) {
    return remember(chooseSave(parent, startingWhereLeft(request), selectedFilter));
}

// A request without a folder (none, or a bare file name to propose) starts in the last folder.
FileRequest FileDialogs::startingWhereLeft(const FileRequest &request) const {
    // An absolute start passes unchanged, as does every request made before any file has been
    // chosen.
    if (m_lastFolder.isEmpty() || QFileInfo(request.start).isAbsolute())
        return request;
    FileRequest started = request;
    // With the last folder /data/out, an empty start becomes /data/out and report.xls becomes
    // /data/out/report.xls.
    started.start =
        request.start.isEmpty() ? m_lastFolder : QDir(m_lastFolder).filePath(request.start);
    return started;
}

QString FileDialogs::remember(const QString &chosen) {
    // A cancelled dialog returns an empty name and leaves the last folder as it was.
    if (!chosen.isEmpty())
        m_lastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

QString ScriptedFileDialogs::chooseOpen(QWidget *, const FileRequest &request) {
    requests << request;
    // Once the names run out, each further dialog behaves as if cancelled.
    return names.isEmpty() ? QString() : names.takeFirst();
}

QString ScriptedFileDialogs::chooseSave(QWidget *, const FileRequest &request, QString *) {
    requests << request;
    return names.isEmpty() ? QString() : names.takeFirst();
}

} // namespace common
