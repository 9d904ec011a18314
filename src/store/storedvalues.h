#pragma once

// Numbers and dates as they are read from the store. A store edited outside the program may hold
// text in a number column or an impossible date; a computation refuses such a value, naming it,
// rather than read it as 0 or as another day.

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QVariant>
#include <limits>

namespace store {

class Database;

// Where a stored value was read, so the user can find it.
struct Place {
    QString table;
    QString column;
    qint64 rowId = -1;
    QString contract; // numa of the row, where the table has one
    QString material; // namea of the row, where the table has one
};

enum class ValueKind { Number, Date };

// A number column's value: null reads as 0. False for text and for a non-finite number.
bool readStoredNumber(const QVariant &value, double *number);
// A date column's value: text yyyy-MM-dd of a real day between 1900 and 2200. False otherwise
// (null included).
bool readStoredDate(const QVariant &value, QDate *date);
// The same from the text's UTF-8 bytes.
bool parseStoredDate(QByteArrayView text, QDate *date);

// The stored form of valid dates, yyyy-MM-dd. A writer of many rows keeps one per date column:
// the same day comes row after row (a movement's date, the period's bounds) and is converted once.
class StoredDateText {
  public:
    // The ten characters, valid until the next call.
    const char *operator()(const QDate &date);

  private:
    qint64 m_day = std::numeric_limits<qint64>::min();
    char m_text[10] = {};
};

// Throws Error (Kind::BadValue) with the sentence that names the value, its place and what to do.
[[noreturn]] void refuseStoredValue(const Database &db, const Place &place, const QVariant &value,
                                    ValueKind kind);

// SQL conditions, true for a row whose column holds what the readers above refuse.
QString badNumberCondition(const QString &column);
QString badDateCondition(const QString &column);

// Refuses the first row of `table` matching `where` (SQL of the program, values bound) whose
// number column holds no readable number.
void requireNumbers(Database &db, const QString &table, const QString &column, const QString &where,
                    const QVariantList &binds);

} // namespace store
