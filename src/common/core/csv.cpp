#include "common/core/csv.h"

#include <QLocale>
#include <charconv>
#include <cmath>

namespace common {
namespace {

void appendNumber(QString &text, double number) {
    char16_t digits[400];
    qsizetype length = 0;
    if (number == std::trunc(number) && std::fabs(number) < 1e15) {
        // Whole numbers (days, quantities, balances) are most of a statement's fields.
        auto whole = static_cast<long long>(std::fabs(number));
        char16_t reversed[20];
        int count = 0;
        do {
            reversed[count++] = char16_t(u'0' + whole % 10);
            whole /= 10;
        } while (whole > 0);
        if (number < 0)
            digits[length++] = u'-';
        while (count > 0)
            digits[length++] = reversed[--count];
    } else if (std::fabs(number) >= 1e15) {
        // Beyond exact whole numbers, the shortest digits padded with zeros, as Qt writes them.
        text += QString::number(number, 'f', QLocale::FloatingPointShortest);
        return;
    } else {
        // The shortest digits that read back as the same double, never with an exponent.
        char bytes[400];
        const auto written =
            std::to_chars(bytes, bytes + sizeof bytes, number, std::chars_format::fixed);
        for (const char *c = bytes; c < written.ptr; ++c)
            digits[length++] = char16_t(*c);
    }
    text.append(QStringView(digits, length));
}

bool needsQuotes(const QString &value) {
    for (const QChar c : value)
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    return false;
}

void appendText(QString &text, const QString &value) {
    if (needsQuotes(value)) {
        text += u'"';
        text += QString(value).replace(u'"', QStringLiteral("\"\""));
        text += u'"';
    } else {
        text += value;
    }
}

} // namespace

QString csvField(const QVariant &value) {
    QString field;
    if (value.isNull())
        return field;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong ||
        value.typeId() == QMetaType::Int)
        appendNumber(field, value.toDouble());
    else
        appendText(field, value.toString());
    return field;
}

CsvWriter::CsvWriter(const QStringList &columns, qsizetype expectedRows) {
    m_text.reserve((expectedRows + 1) * columns.size() * 8);
    m_text += columns.join(u',');
    m_text += u'\n';
}

void CsvWriter::separate() {
    if (m_rowStarted)
        m_text += u',';
    m_rowStarted = true;
}

CsvWriter &CsvWriter::text(const QString &value) {
    separate();
    appendText(m_text, value);
    return *this;
}

CsvWriter &CsvWriter::number(double value) {
    separate();
    appendNumber(m_text, value);
    return *this;
}

CsvWriter &CsvWriter::date(const QDate &value) {
    separate();
    if (!value.isValid())
        return *this;
    int year = 0, month = 0, day = 0;
    value.getDate(&year, &month, &day);
    const char16_t text[] = {char16_t(u'0' + year / 1000 % 10),
                             char16_t(u'0' + year / 100 % 10),
                             char16_t(u'0' + year / 10 % 10),
                             char16_t(u'0' + year % 10),
                             u'-',
                             char16_t(u'0' + month / 10),
                             char16_t(u'0' + month % 10),
                             u'-',
                             char16_t(u'0' + day / 10),
                             char16_t(u'0' + day % 10)};
    m_text.append(QStringView(text, 10));
    return *this;
}

CsvWriter &CsvWriter::null() {
    separate();
    return *this;
}

CsvWriter &CsvWriter::value(const QVariant &value) {
    separate();
    m_text += csvField(value);
    return *this;
}

void CsvWriter::endRow() {
    m_text += u'\n';
    m_rowStarted = false;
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
