#include "common/sheetsaving.h"

#include "common/filedialogs.h"
#include "common/messages.h"

#include <QDir>
#include <QFileInfo>

namespace common {
namespace {

// A sheet's name as a file name: no characters a folder name would take for its own.
QString fileNameOf(const QString &name) {
    QString result = name.trimmed();
    for (QChar &c : result)
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            c = u'_';
    return result.isEmpty() ? QStringLiteral("导出") : result;
}

} // namespace

QString replaceQuestion(const QString &path) {
    return QStringLiteral("文件“%1”已经存在，要替换它吗?").arg(QDir::toNativeSeparators(path));
}

bool saveSheetAs(QWidget *parent, const exporting::Sheet &sheet, exporting::FileKind kind) {
    const bool excel = kind == exporting::FileKind::Excel;
    const QString suffix = exporting::suffixOf(kind);
    // The question about an existing file is asked here, once, after the suffix is known.
    const FileRequest request{
        excel ? QStringLiteral("导出为 Excel 文件") : QStringLiteral("导出为 CSV 文件"),
        excel ? QStringLiteral("Excel 文件 (*.xlsx)") : QStringLiteral("CSV 文件 (*.csv)"),
        fileNameOf(sheet.name) + suffix, false};
    QString path = FileDialogs::current().saveFileName(parent, request, nullptr);
    if (path.isEmpty())
        return false;
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    if (QFileInfo::exists(path) && !Messages::current().confirm(replaceQuestion(path)))
        return false;
    const QString error = exporting::writeSheet(sheet, path, kind);
    if (!error.isEmpty())
        Messages::current().error(error);
    return error.isEmpty();
}

} // namespace common
