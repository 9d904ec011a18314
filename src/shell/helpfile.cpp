/*
 * Finds the help document by probing a fixed list of candidate paths, and opens it through the
 * Desktop seam. helpDocument does only the search, while openHelp uses its result. When nothing is
 * found, or nothing opens the file, openHelp tells the user through Messages and picks the message
 * by the file's suffix.
 */
#include "shell/helpfile.h"

#include "common/messages.h"
#include "shell/platform/desktop.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

QString helpDocument(const QString &dataDir, const QString &programDir) {
    const QDir program(programDir);
    // The order sets precedence. The compiled help file in the data folder wins over the one in
    // the program folder. That wins over the guide beside the program, which wins over the
    // installed guide one level up under share.
    const QStringList candidates{
        QDir(dataDir).absoluteFilePath(QLatin1String(kHelpFileName)),
        program.absoluteFilePath(QLatin1String(kHelpFileName)),
        program.absoluteFilePath(QStringLiteral("guide/index.html")),
        program.absoluteFilePath(QStringLiteral("../share/rental/guide/index.html")),
    };
    for (const QString &path : candidates)
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    return {};
}

void openHelp(const QString &dataDir, const QString &programDir) {
    const QString path = helpDocument(dataDir, programDir);
    if (path.isEmpty()) {
        common::Messages::current().remind(
            QStringLiteral("找不到帮助文件：%1，也找不到随程序安装的用户指南。")
                .arg(QDir::toNativeSeparators(
                    QDir(dataDir).absoluteFilePath(QLatin1String(kHelpFileName)))));
        return;
    }
    if (platform::Desktop::current().openFile(path))
        return;
    // The suffix tells which kind of document was found, so the message names the kind of reader
    // program that is missing.
    if (path.endsWith(QLatin1String(".chm")))
        common::Messages::current().remind(
            QStringLiteral("无法打开帮助文件 %1，请安装能阅读 .chm 文件的程序。")
                .arg(QLatin1String(kHelpFileName)));
    else
        common::Messages::current().remind(QStringLiteral("无法打开用户指南 %1，请安装网页浏览器。")
                                               .arg(QDir::toNativeSeparators(path)));
}

} // namespace shell
