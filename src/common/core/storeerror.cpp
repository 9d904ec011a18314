#include "common/core/storeerror.h"

#include "store/database.h"

namespace common {

QString storeErrorText(const QString &doing, const store::Error &error) {
    return QStringLiteral("%1时数据库出错：%2").arg(doing, error.message());
}

} // namespace common
