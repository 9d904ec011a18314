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
