/*
 * Converts between the program's values and libpq's wire forms. It numbers "?" placeholders and
 * renders bound values as text parameters. It decodes the big-endian binary bytes of numbers,
 * truth values, NUMERIC and days from a read, and escapes text for a COPY line. TextParameters
 * keeps its byte arrays alive for as long as the pointer array it gives libpq.
 */
#include "store/libpqvalues.h"

#include "store/database.h"

#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>

namespace store::libpq {

// A quote opens a span that only the same quote character closes, and each "?" outside a span
// takes the next number. For example, "a = ? AND b = '?' AND c = ?" becomes "a = $1 AND b = '?'
// AND c = $2".
QByteArray numberedParameters(const QString &sql) {
    QString numbered;
    numbered.reserve(sql.size() + 16);
    QChar quote;
    int next = 1;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?') {
            numbered += u'$' + QString::number(next++);
            continue;
        }
        numbered += c;
    }
    return numbered.toUtf8();
}

TextParameters::TextParameters(const QVariantList &values) {
    m_texts.reserve(values.size());
    for (const QVariant &value : values) {
        if (value.isNull()) {
            m_texts.emplace_back();
            continue;
        }
        switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            m_texts.push_back(QByteArray::number(value.toDouble(), 'g', 17));
            break;
        case QMetaType::QDate:
            m_texts.push_back(dateText(value.toDate()).toLatin1());
            break;
        case QMetaType::Bool:
            m_texts.push_back(value.toBool() ? "true" : "false");
            break;
        default:
            m_texts.push_back(value.toString().toUtf8());
            // An empty text is text, not null.
            if (m_texts.back().isNull())
                m_texts.back() = QByteArray("");
            break;
        }
    }
    // Pointers are gathered in a second pass, once every text is in place. A null QByteArray,
    // which comes only from a null QVariant, becomes a null pointer.
    for (const QByteArray &text : m_texts)
        m_pointers.push_back(text.isNull() ? nullptr : text.constData());
}

namespace {

template <class T> T bigEndian(QByteArrayView bytes) {
    return qFromBigEndian<T>(bytes.data());
}

// NUMERIC's binary form: digit count, weight of the first digit, sign, scale, then base-10000
// digits.
double numeric(QByteArrayView bytes) {
    if (bytes.size() < 8)
        return std::numeric_limits<double>::quiet_NaN();
    const int digits = bigEndian<qint16>(bytes.sliced(0, 2));
    const int weight = bigEndian<qint16>(bytes.sliced(2, 2));
    const quint16 sign = bigEndian<quint16>(bytes.sliced(4, 2));
    if (sign != 0x0000 && sign != 0x4000)
        return std::numeric_limits<double>::quiet_NaN(); // NaN and the infinities
    double value = 0;
    // Digit i is worth 10000^(weight − i): digits 1 and 2345 with weight 1 give 1·10000 + 2345 =
    // 12345. The loop also stops at the digits the bytes actually hold.
    for (int i = 0; i < digits && 8 + 2 * i + 2 <= bytes.size(); ++i)
        value += bigEndian<qint16>(bytes.sliced(8 + 2 * i, 2)) * std::pow(10000.0, weight - i);
    return sign == 0x4000 ? -value : value;
}

} // namespace

// Floats have their big-endian bit pattern copied into the floating type, not converted. A truth
// value reads as 0 or 1. NUMERIC's NaN and infinities come back as NaN yet still return true, so a
// caller must test finiteness itself.
bool binaryNumber(unsigned type, QByteArrayView bytes, double *value) {
    switch (type) {
    case kFloat8: {
        const quint64 bits = bigEndian<quint64>(bytes);
        std::memcpy(value, &bits, sizeof bits);
        return true;
    }
    case kFloat4: {
        const quint32 bits = bigEndian<quint32>(bytes);
        float single;
        std::memcpy(&single, &bits, sizeof bits);
        *value = single;
        return true;
    }
    case kInt8:
        *value = double(bigEndian<qint64>(bytes));
        return true;
    case kInt4:
        *value = bigEndian<qint32>(bytes);
        return true;
    case kInt2:
        *value = bigEndian<qint16>(bytes);
        return true;
    case kBool:
        *value = bytes.isEmpty() || bytes[0] == 0 ? 0 : 1;
        return true;
    case kNumeric:
        *value = numeric(bytes);
        return true;
    default:
        return false;
    }
}

QDate binaryDate(QByteArrayView bytes) {
    const qint32 days = bigEndian<qint32>(bytes);
    // The largest and smallest int32 are the server's infinity and −infinity.
    if (days == std::numeric_limits<qint32>::max() || days == std::numeric_limits<qint32>::min())
        return {};
    // For example, −1 gives 1999-12-31 and 366 gives 2001-01-01.
    return QDate(2000, 1, 1).addDays(days);
}

// A raw tab or newline would end the value or the row, so each of these bytes becomes a backslash
// pair; a tab inside a value is written as the two characters \t.
void appendCopyText(QByteArray &line, QByteArrayView utf8) {
    for (const char c : utf8) {
        switch (c) {
        case '\\':
            line += "\\\\";
            break;
        case '\t':
            line += "\\t";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            line += c;
        }
    }
}

} // namespace store::libpq
