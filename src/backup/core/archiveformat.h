#pragma once

#include <QByteArray>

namespace backup {

// Every entry of a backup archive is encrypted with the traditional PKWARE scheme under this
// password; archives of earlier versions of the program use the same one.
inline constexpr const char *kArchivePassword = "qmzipguard";
inline constexpr int kDeflateLevel = 6;
// The archive comment "岚岳软件压缩备份", in GBK as earlier archives carry it.
inline const QByteArray kArchiveComment =
    QByteArrayLiteral("\xe1\xb0\xd4\xc0\xc8\xed\xbc\xfe\xd1\xb9\xcb\xf5\xb1\xb8\xb7\xdd");

} // namespace backup
