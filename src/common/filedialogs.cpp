#include "common/filedialogs.h"

#include <QFileDialog>

namespace common {
namespace {

// Qt's own dialogs: a desktop's native dialog speaks the desktop's language, Qt's speaks the
// program's Chinese.
constexpr QFileDialog::Options kOptions = QFileDialog::DontUseNativeDialog;

class SystemFileDialogs : public FileDialogs {
  public:
    QString openFileName(QWidget *parent, const FileRequest &request) override {
        return QFileDialog::getOpenFileName(parent, request.caption, request.start, request.filters,
                                            nullptr, kOptions);
    }
    QString saveFileName(QWidget *parent, const FileRequest &request,
                         QString *selectedFilter) override {
        QFileDialog::Options options = kOptions;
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

QString ScriptedFileDialogs::openFileName(QWidget *, const FileRequest &request) {
    requests << request;
    return names.isEmpty() ? QString() : names.takeFirst();
}

QString ScriptedFileDialogs::saveFileName(QWidget *, const FileRequest &request, QString *) {
    requests << request;
    return names.isEmpty() ? QString() : names.takeFirst();
}

} // namespace common
