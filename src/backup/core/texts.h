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
// Pictures were chosen for a restore, but the archive has no picture folder beside it (%1).
inline const QString kNoPicturesFound =
    QStringLiteral("备份文件旁没有图片文件夹 %1，图片没有恢复。如要恢复图片，请把图片文件夹放回"
                   "备份文件旁，再恢复一次。");

} // namespace backup
