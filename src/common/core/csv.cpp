#include "common/core/csv.h"

#include <charconv>

namespace common {
namespace {

void appendNumber(QString &text, double number) {
    if (number == 0)
        number = 0.0; // no "-0"
    // The shortest digits that read back as the same double, never with an exponent.
    char digits[400];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed);
    text += QLatin1StringView(digits, written.ptr - digits);
}

void appendText(QString &text, const QString &value) {
    if (value.contains(u',') || value.contains(u'"') || value.contains(u'\n') ||
        value.contains(u'\r')) {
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
    if (value.isValid())
        m_text += value.toString(Qt::ISODate);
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
