#include "common/core/csv.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace common {
namespace {

// Enough for any double written in full without an exponent: 309 digits, a sign, a point and
// the shortest fraction.
constexpr qsizetype kNumberRoom = 400;

// Writes the number at `out` and returns the characters written.
qsizetype writeNumber(char16_t *out, double number) {
    if (number == std::trunc(number) && std::fabs(number) < 1e15) {
        // Whole numbers (days, quantities, balances) are most of a statement's fields.
        auto whole = static_cast<long long>(std::fabs(number));
        char16_t reversed[20];
        int count = 0;
        do {
            reversed[count++] = char16_t(u'0' + whole % 10);
            whole /= 10;
        } while (whole > 0);
        qsizetype length = 0;
        if (number < 0)
            out[length++] = u'-';
        while (count > 0)
            out[length++] = reversed[--count];
        return length;
    }
    if (std::fabs(number) >= 1e15) {
        // Beyond exact whole numbers, the shortest digits padded with zeros, as Qt writes them.
        const QString text = QString::number(number, 'f', QLocale::FloatingPointShortest);
        std::copy(text.utf16(), text.utf16() + text.size(), out);
        return text.size();
    }
    // The shortest digits that read back as the same double, never with an exponent.
    char bytes[kNumberRoom];
    const auto written =
        std::to_chars(bytes, bytes + sizeof bytes, number, std::chars_format::fixed);
    std::copy(bytes, written.ptr, out);
    return written.ptr - bytes;
}

bool needsQuotes(QStringView value) {
    for (const QChar c : value)
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    return false;
}

} // namespace

QString csvField(const QVariant &value) {
    CsvWriter field({});
    field.value(value);
    return field.result().mid(1); // after the empty header line of no columns
}

CsvWriter::CsvWriter(const QStringList &columns, qsizetype expectedRows) : m_dates(columns.size()) {
    m_text.resize((expectedRows + 1) * std::max<qsizetype>(columns.size(), 1) * 8);
    for (const QString &column : columns)
        text(column);
    endRow();
}

char16_t *CsvWriter::room(qsizetype count) {
    if (m_length + count > m_text.size())
        m_text.resize(std::max(m_text.size() * 2, m_length + count));
    return reinterpret_cast<char16_t *>(m_text.data()) + m_length;
}

void CsvWriter::separate() {
    if (m_column++ > 0) {
        *room(1) = u',';
        ++m_length;
    }
}

CsvWriter &CsvWriter::text(const QString &value) {
    separate();
    if (!needsQuotes(value)) {
        std::copy(value.utf16(), value.utf16() + value.size(), room(value.size()));
        m_length += value.size();
        return *this;
    }
    char16_t *out = room(value.size() * 2 + 2);
    qsizetype length = 0;
    out[length++] = u'"';
    for (const QChar c : value) {
        if (c == u'"')
            out[length++] = u'"';
        out[length++] = c.unicode();
    }
    out[length++] = u'"';
    m_length += length;
    return *this;
}

CsvWriter &CsvWriter::number(double value) {
    separate();
    m_length += writeNumber(room(kNumberRoom), value);
    return *this;
}

CsvWriter &CsvWriter::date(const QDate &value) {
    const int column = m_column;
    separate();
    if (!value.isValid())
        return *this;
    if (column >= int(m_dates.size()))
        m_dates.resize(column + 1);
    const char *text = m_dates[column](value);
    std::copy(text, text + 10, room(10));
    m_length += 10;
    return *this;
}

CsvWriter &CsvWriter::null() {
    separate();
    return *this;
}

CsvWriter &CsvWriter::value(const QVariant &value) {
    if (value.isNull())
        return null();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        return number(value.toDouble());
    default:
        return text(value.toString());
    }
}

void CsvWriter::endRow() {
    *room(1) = u'\n';
    ++m_length;
    m_column = 0;
}

QString csvText(const QStringList &columns, const QList<QVariantList> &rows) {
    CsvWriter csv(columns, rows.size());
    for (const QVariantList &row : rows) {
        for (const QVariant &value : row)
            csv.value(value);
        csv.endRow();
    }
    return csv.result();
}

} // namespace common
