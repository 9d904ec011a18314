/*
 * Turns a store::Error into the message the user reads. Only the kind Failure gets the action and
 * the data folder around it; other kinds pass their own message through.
 */
#include "common/core/storeerror.h"

#include "store/database.h"

#include <QDir>

namespace common {

QString storeErrorText(const QString &doing, const store::Error &error) {
    if (error.kind() != store::Error::Kind::Failure)
        return error.message();
    if (error.dataDir().isEmpty())
        return QStringLiteral("%1时数据库出错：%2").arg(doing, error.message());
    return QStringLiteral("%1时数据库出错（数据文件夹 %2）：%3")
        .arg(doing, QDir::toNativeSeparators(error.dataDir()), error.message());
}

} // namespace common
