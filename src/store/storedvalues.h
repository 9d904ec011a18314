#pragma once

// Numbers and dates as they are read from the store. A store edited outside the program may hold
// text in a number column or an impossible date; a computation refuses such a value, naming it,
// rather than read it as 0 or as another day.

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <limits>

namespace store {

class Database;
class Selection;

// Where a stored value was read, so the user can find it.
struct Place {
    QString table;
    QString column;
    qint64 rowId = -1;
    QString contract{}; // numa of the row, where the table has one
    QString material{}; // namea of the row, where the table has one
};

enum class ValueKind { Number, Date };

// What a number column may hold beyond a finite number or null. The readers of the computations
// and the check follow the same rules, so a value a computation refuses is one the check lists.
struct NumberRule {
    bool required = false;    // null is refused: a movement's quantity
    bool nonNegative = false; // below 0 is refused: stop days would raise the rent
    QList<double> codes;      // when set, only these: the codes of an option (null reads as 0)

    // Whether a number read from the column (0 for null) follows the rule.
    bool accepts(bool isNull, double value) const {
        if (isNull)
            return !required;
        return !(nonNegative && value < 0) && (codes.isEmpty() || codes.contains(value));
    }
};
NumberRule numberRule(const QString &table, const QString &column);

// What is wrong with a stored value of a number column, in the words of a refusal
// ("不是有效的数字", "不能是负数", "只能是 0、1 或 2"); empty when the column's rule accepts it.
QString numberProblem(const NumberRule &rule, const QVariant &value);

// Stored numbers beyond this size come from no entry of the program; figures computed from them
// may overflow. The check lists them.
inline constexpr double kLargestSensibleNumber = 1e15;

// True for a value held as a number of any type; text that reads as one is not.
bool isNumberValue(const QVariant &value);
// A number column's value: null reads as 0. False for text and for a non-finite number.
bool readStoredNumber(const QVariant &value, double *number);
// A date column's value: text yyyy-MM-dd (a file store) or a day (a server) of a real day between
// 1900 and 2200. False otherwise (null included).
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
// Throws Error (Kind::BadValue) with `what` (a sentence about the store, saying what cannot be
// done), then where the fault comes from and what to do about it.
[[noreturn]] void refuseStore(const Database &db, const QString &what);

// The value of one stored number read on its own (a setting, a contract's charge) under its
// column's rule, null as 0; refuses (refuseStoredValue) a value the rule does not accept.
double checkedNumber(const Database &db, const Place &place, const QVariant &value);

// SQL conditions in the store's words, true for a row whose column holds what the readers above
// refuse.
QString badNumberCondition(const Database &db, const QString &table, const QString &column);
QString badDateCondition(const Database &db, const QString &column);
// An SQL condition in the store's words, true for a row whose number column holds no number:
// null, or a blank text that an edit outside the program left.
QString noNumberCondition(const Database &db, const QString &column);

// Refuses the first row of `table` that the selection takes whose number column holds what its
// rule does not accept.
void requireNumbers(Database &db, const QString &table, const QString &column,
                    const Selection &rows);

} // namespace store
