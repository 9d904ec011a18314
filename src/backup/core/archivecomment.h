#pragma once

#include <QByteArray>
#include <QString>

namespace backup {

// Gives the finished archive at `path`, which has no comment yet, the comment `bytes` as they
// stand. libzip takes comments in UTF-8 only, and the archive's comment is GBK.
void appendArchiveComment(const QString &path, const QByteArray &bytes);

} // namespace backup
