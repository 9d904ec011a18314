/*
 * Reads numbers and dates from the store under each column's rule, and turns a value the rule
 * refuses into an Error that names its table, row and column. numberRule gives the rule,
 * numberProblem applies it to one value through readStoredNumber, and checkedNumber and
 * refuseStoredValue build on that. badNumberCondition expresses the same rule in SQL, so
 * requireNumbers and the check find exactly the rows the readers would refuse. StoredDateText
 * formats valid days for writers and caches the last day it converted.
 */
#include "store/storedvalues.h"

#include "store/database.h"
#include "store/selection.h"

#include <QDir>
#include <cmath>

namespace store {
namespace {

// The year bounds are shared by readStoredDate, parseStoredDate, badDateCondition and the date
// refusal text.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2200;

// Returns -1 at the first non-digit; for example, "2024-03-01" read from 5 with count 2 gives 3.
// The caller keeps from + count within the text.
int digits(QByteArrayView text, int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A null shows as a marker for empty, anything else as its text in quotes.
QString shown(const QVariant &value) {
    if (value.isNull())
        return QStringLiteral("（空）");
    return QStringLiteral("“%1”").arg(value.toString());
}

// Expects at least one code: numberProblem reaches it only when codes are set. {0, 1, 2} gives
// "0、1 或 2".
QString listed(const QList<double> &codes) {
    QStringList texts;
    for (double code : codes)
        texts << QString::number(code);
    const QString last = texts.takeLast();
    return texts.isEmpty() ? last
                           : texts.join(QStringLiteral("、")) + QStringLiteral(" 或 ") + last;
}

} // namespace

// Only these three columns carry a rule; every other column takes the default, a finite number or
// null. The table name must match exactly, while the column name ignores letter case.
NumberRule numberRule(const QString &table, const QString &column) {
    const auto is = [&](const char *t, const char *c) {
        return table == QLatin1String(t) &&
               column.compare(QLatin1String(c), Qt::CaseInsensitive) == 0;
    };
    if (is("czb", "a1"))
        return {true, false, {}};
    if (is("czb", "a8"))
        return {false, true, {}};
    if (is("srf", "b1")) // the calculation method
        return {false, false, {0, 1, 2}};
    return {};
}

// An unreadable value, or a null in a required column, is named first; after that comes a negative
// number, then a code outside the list. For example, 5 in srf b1 gives "只能是 0、1 或 2".
QString numberProblem(const NumberRule &rule, const QVariant &value) {
    double number = 0;
    if (!readStoredNumber(value, &number) || (rule.required && value.isNull()))
        return QStringLiteral("不是有效的数字");
    if (rule.accepts(value.isNull(), number))
        return {};
    if (number < 0 && rule.nonNegative)
        return QStringLiteral("不能是负数");
    return QStringLiteral("只能是 %1").arg(listed(rule.codes));
}

bool isNumberValue(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Only Double, LongLong and Int count, so text that looks like a number is refused, as are NaN and
// infinity.
bool readStoredNumber(const QVariant &value, double *number) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        *number = value.toDouble();
        return std::isfinite(*number);
    default:
        if (!value.isNull())
            return false;
        *number = 0;
        return true;
    }
}

bool readStoredDate(const QVariant &value, QDate *date) {
    // A server keeps days as days.
    if (value.typeId() == QMetaType::QDate) {
        *date = value.toDate();
        return date->isValid() && date->year() >= kFirstYear && date->year() <= kLastYear;
    }
    // Text goes through its UTF-8 bytes to the same parser a file store's values use.
    return value.typeId() == QMetaType::QString && parseStoredDate(value.toString().toUtf8(), date);
}

// Requires exactly ten characters. A non-digit makes a part -1 and is refused; a day that does not
// exist, such as 2024-02-30, gives an invalid QDate and returns false.
bool parseStoredDate(QByteArrayView text, QDate *date) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    const int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    if (year < kFirstYear || year > kLastYear || month < 0 || day < 0)
        return false;
    *date = QDate(year, month, day);
    return date->isValid();
}

// m_day starts at the smallest qint64, so the first call always converts. Trace for 2000-03-01
// (Julian day 2451605): z = 730485, era = 5, dayOfEra = 0, yearOfEra = 0, dayOfYear = 0,
// shiftedMonth = 0, so day 1, month 3, year 2000.
const char *StoredDateText::operator()(const QDate &date) {
    if (date.toJulianDay() == m_day)
        return m_text;
    m_day = date.toJulianDay();
    // The Gregorian day from the day number in a few integer steps (days counted in 400-year
    // eras from 1 March 0000): cheaper than the general calendar conversion, and a statement
    // converts thousands of days.
    const qint64 z = m_day - 1721120; // Julian day of 0000-03-01
    // Floors the division for days before 0000-03-01, where C++ division would round toward zero.
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 dayOfEra = z - era * 146097;
    const qint64 yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153; // 0 for March
    const int day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    // Keeps only the last decimal digit, so each year is written as four digits.
    const auto digit = [](int value) { return char('0' + value % 10); };
    m_text[0] = digit(year / 1000);
    m_text[1] = digit(year / 100);
    m_text[2] = digit(year / 10);
    m_text[3] = digit(year);
    m_text[4] = '-';
    m_text[5] = digit(month / 10);
    m_text[6] = digit(month);
    m_text[7] = '-';
    m_text[8] = digit(day / 10);
    m_text[9] = digit(day);
    return m_text;
}

// Builds "数据表 t 第 n 行（合同 x，材料 y）", leaving out any part whose name is empty, and always throws
// through refuseStore.
void refuseStoredValue(const Database &db, const Place &place, const QVariant &value,
                       ValueKind kind) {
    QStringList where;
    if (!place.contract.isEmpty())
        where << QStringLiteral("合同 %1").arg(place.contract);
    if (!place.material.isEmpty())
        where << QStringLiteral("材料 %1").arg(place.material);
    const QString row =
        QStringLiteral("数据表 %1 第 %2 行%3")
            .arg(place.table)
            .arg(place.rowId)
            .arg(where.isEmpty() ? QString() : QStringLiteral("（%1）").arg(where.join(u'，')));
    QString what = QStringLiteral("不是有效的日期（应为 1900 至 2200 年间的 yyyy-MM-dd）");
    // A number the rule still accepts falls back to the generic wording, so the message never
    // lacks a reason.
    if (kind == ValueKind::Number) {
        what = numberProblem(numberRule(place.table, place.column), value);
        if (what.isEmpty())
            what = QStringLiteral("不是有效的数字");
    }
    refuseStore(
        db, QStringLiteral("%1的 %2 值%3%4，无法计算").arg(row, place.column, shown(value), what));
}

// The message ends by pointing to the check command for this data directory, written with the
// platform's separators.
void refuseStore(const Database &db, const QString &what) {
    throw Error(QStringLiteral("%1。数据库已被程序以外的方式改动过：请从备份恢复数据，或用 rental "
                               "--data-dir \"%2\" check 查出所有这样的数据。")
                    .arg(what, QDir::toNativeSeparators(db.dataDir())),
                db.dataDir(), Error::Kind::BadValue);
}

// A refused value throws here, so the read below always succeeds; null comes back as 0.
double checkedNumber(const Database &db, const Place &place, const QVariant &value) {
    if (!numberProblem(numberRule(place.table, place.column), value).isEmpty())
        refuseStoredValue(db, place, value, ValueKind::Number);
    double number = 0;
    readStoredNumber(value, &number);
    return number;
}

// The dialect's not-a-number test is ORed with the rule's parts and wrapped in parentheses, so a
// Selection can AND it safely. For srf b1 this gives "(… OR (b1 IS NOT NULL AND b1 NOT IN
// (0,1,2)))".
QString badNumberCondition(const Database &db, const QString &table, const QString &column) {
    const QString c = identifier(column);
    const NumberRule rule = numberRule(table, column);
    QString condition = db.dialect().notNumber(c);
    if (rule.required)
        condition += QStringLiteral(" OR %1 IS NULL").arg(c);
    if (rule.nonNegative)
        condition += QStringLiteral(" OR %1 < 0").arg(c);
    if (!rule.codes.isEmpty()) {
        QStringList codes;
        for (double code : rule.codes)
            codes << QString::number(code);
        condition +=
            QStringLiteral(" OR (%1 IS NOT NULL AND %1 NOT IN (%2))").arg(c, codes.join(u','));
    }
    return u'(' + condition + u')';
}

QString badDateCondition(const Database &db, const QString &column) {
    return db.dialect().notDate(column, kFirstYear, kLastYear);
}

QString noNumberCondition(const Database &db, const QString &column) {
    return db.dialect().noNumber(column);
}

// has() selects NULL in place of a numa or namea column the table lacks, so the query still runs
// and the refusal names no contract or material. Only the first matching row is fetched; its
// columns come in the order key, numa, namea, value.
void requireNumbers(Database &db, const QString &table, const QString &column,
                    const Selection &rows) {
    const QStringList columns = db.columns(table);
    const auto has = [&](const char *name) {
        return columns.contains(QLatin1String(name), Qt::CaseInsensitive) ? QLatin1String(name)
                                                                          : QLatin1String("NULL");
    };
    QVariantList binds;
    const QString where =
        db.where(rows.narrowed(Selection::where(badNumberCondition(db, table, column))), binds);
    const QList<Row> bad = db.rows(QStringLiteral("SELECT %1, %2, %3, %4 FROM %5%6 LIMIT 1")
                                       .arg(db.rowKey(), has("numa"), has("namea"),
                                            identifier(column), identifier(table), where),
                                   binds);
    if (bad.isEmpty())
        return;
    const Row &row = bad.first();
    refuseStoredValue(db,
                      {table, column, row[0].toLongLong(), row[1].toString(), row[2].toString()},
                      row[3], ValueKind::Number);
}

} // namespace store
