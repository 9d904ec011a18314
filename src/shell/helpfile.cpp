#include "shell/helpfile.h"

#include "common/messages.h"
#include "shell/platform/desktop.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

void openHelpFile(const QString &dataDir) {
    const QString path = QDir(dataDir).absoluteFilePath(QLatin1String(kHelpFileName));
    if (!QFileInfo::exists(path)) {
        common::Messages::current().remind(
            QStringLiteral("找不到帮助文件：%1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!platform::Desktop::current().openFile(path))
        common::Messages::current().remind(
            QStringLiteral("无法打开帮助文件 %1，请安装能阅读 .chm 文件的程序。")
                .arg(QLatin1String(kHelpFileName)));
}

} // namespace shell
