#pragma once

#include <QByteArray>

namespace backup {

// The archive format is fixed, so that an archive written by one installation of the program
// restores in any other: every entry is encrypted with the traditional PKWARE scheme under this
// password, compressed at this level, and the archive carries this comment.
inline constexpr const char *kArchivePassword = "qmzipguard";
inline constexpr int kDeflateLevel = 6;
// The archive comment "岚岳软件压缩备份", in GBK as the format has it.
inline const QByteArray kArchiveComment =
    QByteArrayLiteral("\xe1\xb0\xd4\xc0\xc8\xed\xbc\xfe\xd1\xb9\xcb\xf5\xb1\xb8\xb7\xdd");

} // namespace backup
