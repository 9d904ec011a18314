#pragma once

// What the direct reader and bulk writer of a server store need of libpq's wire forms: the
// program's SQL with PostgreSQL's numbered parameters, values as text parameters, the binary
// form of the values a read gives back, and the text form of rows COPY takes.

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QVariantList>
#include <vector>

namespace store::libpq {

// The program's SQL, "?" for each value, with PostgreSQL's $1, $2, … instead; a "?" between
// quotes is a character.
QByteArray numberedParameters(const QString &sql);

// Bound values as libpq's text parameters, whose types the server takes from where they stand;
// a null pointer is SQL's null.
class TextParameters {
  public:
    explicit TextParameters(const QVariantList &values);
    int count() const { return int(m_pointers.size()); }
    const char *const *values() const { return m_pointers.data(); }

  private:
    std::vector<QByteArray> m_texts;
    std::vector<const char *> m_pointers;
};

// The type numbers of the server's built-in types a read gives back.
enum TypeOid : unsigned {
    kBool = 16,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kFloat4 = 700,
    kFloat8 = 701,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kNumeric = 1700,
};

// A value of a binary result as a number (numbers and truth values); false for another type.
bool binaryNumber(unsigned type, QByteArrayView bytes, double *value);
// A date of a binary result; PostgreSQL counts days from 2000-01-01. Invalid for its infinities.
QDate binaryDate(QByteArrayView bytes);

// Appends a value to a row of COPY's text form, escaping what the form gives a meaning to.
void appendCopyText(QByteArray &line, QByteArrayView utf8);
// COPY's text form of null.
inline constexpr QByteArrayView kCopyNull = "\\N";

} // namespace store::libpq
