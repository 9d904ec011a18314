#pragma once

#include <QString>

namespace backup {

// What the user is told around a backup, a restore and packing; the window and the commands
// use the same words.
inline const QString kBackupDone = QStringLiteral("数据已备份完毕！");
inline const QString kBackupFailed = QStringLiteral("数据备份失败！");
inline const QString kRestoreDone = QStringLiteral("数据已恢复完毕！");
inline const QString kRestoreFailed = QStringLiteral("数据恢复失败！");
inline const QString kOverwriteQuestion = QStringLiteral("备份文件已经存在,是否覆盖？？");
inline const QString kPackRetryTitle = QStringLiteral("数据库错误");
inline const QString kPackRetryQuestion =
    QStringLiteral("以独占方式打开数据库时,出现错误---重试否?");

} // namespace backup
