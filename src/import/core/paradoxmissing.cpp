/*
 * Always reports that Paradox files cannot be read; readParadoxTable throws that same reason as a
 * Refusal.
 */
#include "import/core/paradoxtable.h"
#include "import/core/refusal.h"

namespace importer {

QString paradoxUnavailable() {
    return QStringLiteral(
        "本程序编译时没有 pxlib（Debian 软件包 pxlib-dev），不能读取 Paradox 数据表文件");
}

ParadoxTable readParadoxTable(const QString &) {
    throw Refusal(paradoxUnavailable());
}

} // namespace importer
