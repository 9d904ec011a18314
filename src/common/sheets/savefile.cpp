#include "common/sheets/savefile.h"

#include <QDir>
#include <QSaveFile>

namespace exporting {

QString notSavedText(const QString &path, const QString &why) {
    return QStringLiteral(
               "无法保存文件“%1”:%2\n请检查磁盘空间、文件夹是否可以写入，以及文件是否正被"
               "别的程序打开。文件没有保存，原有的同名文件保持不变。")
        .arg(QDir::toNativeSeparators(path), why);
}

QString saveFile(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    // Where the folder cannot take a new file beside the old one, the file is not written in
    // place: half a file under the chosen name is what this avoids.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return notSavedText(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return notSavedText(path, why);
    }
    if (!file.commit())
        return notSavedText(path, file.errorString());
    return {};
}

} // namespace exporting
