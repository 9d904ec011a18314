#include "common/filedialogs.h"

#include <QFileDialog>

namespace common {
namespace {

// Qt's own dialogs: a desktop's native dialog speaks the desktop's language, Qt's speaks the
// program's Chinese.
constexpr QFileDialog::Options kOptions = QFileDialog::DontUseNativeDialog;

class SystemFileDialogs : public FileDialogs {
  public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &filters) override {
        return QFileDialog::getOpenFileName(parent, caption, {}, filters, nullptr, kOptions);
    }
    QString saveFileName(QWidget *parent, const QString &caption, const QString &filters,
                         QString *selectedFilter) override {
        return QFileDialog::getSaveFileName(parent, caption, {}, filters, selectedFilter, kOptions);
    }
};

} // namespace

std::unique_ptr<FileDialogs> FileDialogs::makeReal() {
    return std::make_unique<SystemFileDialogs>();
}

QString ScriptedFileDialogs::openFileName(QWidget *, const QString &caption, const QString &) {
    captions << caption;
    return names.isEmpty() ? QString() : names.takeFirst();
}

QString ScriptedFileDialogs::saveFileName(QWidget *, const QString &caption, const QString &,
                                          QString *) {
    captions << caption;
    return names.isEmpty() ? QString() : names.takeFirst();
}

} // namespace common
