#include "common/filedialogs.h"

#include <QFileDialog>

namespace common {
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
