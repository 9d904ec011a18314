#pragma once

#include <QString>

// Messages that several windows show in the same words.
namespace common::texts {

inline const QString kNothingEntered = QStringLiteral("没有输入数据，无法保存！");
inline const QString kDuplicateOnAdd = QStringLiteral("有重复的数据存在，无法保存！");
inline const QString kDuplicateOnEdit = QStringLiteral("有重复的数据，无法保存！");
inline const QString kNothingToDelete = QStringLiteral("无记录可删除！");
inline const QString kDatesReversed =
    QStringLiteral("开始日期不应该大于等于截止日期，请重新输入！");
inline const QString kNothingToPrint = QStringLiteral("没有数据,无法打印！");
// A write of a user without the entry right: the windows hide its buttons, the rules refuse it.
inline const QString kEntryRightNeeded =
    QStringLiteral("只能查看数据：录入、修改和删除需要具有“录入”权限的用户"
                   "（管理员可在 系统维护 → 密码修改 中添加）。");
// Backup and restore by anyone but the user named 管理员.
inline const QString kBackupForAdministrator =
    QStringLiteral("只有管理员才能进行数据备份与恢复！您不是管理员,无权使用本功能!\n"
                   "请以管理员的身份登陆方可使用!");
// A date box holding a day the calendar does not have.
inline const QString kNoSuchDate = QStringLiteral("输入的日期不存在，请重新输入！");
// The question before a row of a maintenance window is deleted, in the program's own words.
inline QString deleteQuestion(const QString &name) {
    return QStringLiteral("的要删除[%1]这个数据吗？").arg(name);
}

// A number box holding text that is no number (a lone "-" or "."), named by its caption.
inline QString notANumber(const QString &caption) {
    return QStringLiteral("“%1”中不是有效的数字，请重新输入！").arg(caption);
}

// A number box holding more than any box takes (common::kEntryLimit), named by its caption.
inline QString numberTooLarge(const QString &caption) {
    return QStringLiteral("“%1”中的数字太大，最多只能输入9位整数，请重新输入！").arg(caption);
}

} // namespace common::texts
