#pragma once

#include <QDate>
#include <QString>

class QDateEdit;
class QWidget;

namespace common {

// The date box of every window: a drop-down calendar and the date written 2024年1月5日. A
// keystroke that would make a date that does not exist (the 31st of a 30-day month, the 29th of
// February in a common year) is refused with a message and the box keeps the date it held; the
// date is never quietly moved to another day. Enter moves the focus on.
QDateEdit *datePicker(const QString &name, const QDate &date, QWidget *parent);

} // namespace common
