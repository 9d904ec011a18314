/*
 * Converts one Paradox field value into what a store column of a given type accepts, or into a
 * message saying why it does not fit. columnValue picks text, number, smallInteger or date by the
 * column's type. Each of these first checks the value's kind, and on a mismatch builds the refusal
 * from described's wording of the value. An empty value goes to every column as a null QVariant
 * with no problem.
 */
#include "import/core/fieldvalue.h"

#include "import/core/gbktext.h"
#include "store/database.h"
#include "store/storedvalues.h"

#include <cmath>
#include <limits>

namespace importer {
namespace {

using Kind = ParadoxValue::Kind;

// The stored value in words, for the message that refuses it.
QString described(const ParadoxValue &value) {
    // Text that is not GBK is shown by its bytes in hex instead. Empty yields an empty string,
    // since columnValue never passes an empty value here.
    switch (value.kind) {
    case Kind::Text:
        if (const auto text = decodeGbk(value.text))
            return QStringLiteral("文字“%1”").arg(*text);
        return QStringLiteral("文字（字节 %1）").arg(QString::fromLatin1(value.text.toHex(' ')));
    case Kind::Number:
        return QStringLiteral("数字 %1").arg(value.number, 0, 'g', 15);
    case Kind::Date:
        return QStringLiteral("日期 %1").arg(store::dateText(value.date));
    case Kind::Other:
        return QStringLiteral("Paradox 类型 %1 的值").arg(value.type);
    case Kind::Empty:
        break;
    }
    return {};
}

ColumnValue valueRefused(const QString &problem) {
    return {QVariant(), problem};
}

ColumnValue mismatch(const ParadoxValue &value, const QString &wanted) {
    return valueRefused(
        QStringLiteral("%1不能放入该字段，这里只能是%2").arg(described(value), wanted));
}

ColumnValue text(const ParadoxValue &value, int width) {
    if (value.kind != Kind::Text)
        return mismatch(value, QStringLiteral("文字"));
    const auto decoded = decodeGbk(value.text);
    if (!decoded)
        return valueRefused(QStringLiteral("文字不是 GBK 编码（字节 %1）")
                                .arg(QString::fromLatin1(value.text.toHex(' '))));
    // The width is compared with the stored bytes, not the decoded characters: a Chinese character
    // takes two GBK bytes, so a field of width 10 holds at most five of them.
    if (value.text.size() > width)
        return valueRefused(QStringLiteral("文字“%1”有 %2 个字节，超出该字段的 %3 个字节")
                                .arg(*decoded)
                                .arg(value.text.size())
                                .arg(width));
    return {*decoded, {}};
}

ColumnValue number(const ParadoxValue &value) {
    if (value.kind != Kind::Number)
        return mismatch(value, QStringLiteral("数字"));
    if (!std::isfinite(value.number))
        return valueRefused(QStringLiteral("数字无效"));
    return {value.number, {}};
}

ColumnValue smallInteger(const ParadoxValue &value) {
    // Accepts only whole numbers within qint16's range: 3.0 passes as 3, while 2.5 or 40000 are
    // refused.
    if (value.kind != Kind::Number || value.number != std::trunc(value.number) ||
        value.number < std::numeric_limits<qint16>::min() ||
        value.number > std::numeric_limits<qint16>::max())
        return mismatch(value, QStringLiteral("-32768 至 32767 的整数"));
    return {int(value.number), {}};
}

// The same days the store's readers take, so that every imported date can be computed with.
ColumnValue date(const ParadoxValue &value) {
    if (value.kind != Kind::Date)
        return mismatch(value, QStringLiteral("日期"));
    QDate readable;
    // The date is written out as text and read back by the store's own reader, so it passes only
    // if that reader accepts it. The original value.date is what gets stored.
    if (!store::readStoredDate(QVariant(store::dateText(value.date)), &readable))
        return valueRefused(
            QStringLiteral("日期 %1 不在 1900 年至 2200 年之间").arg(store::dateText(value.date)));
    return {value.date, {}};
}

} // namespace

ColumnValue columnValue(const ParadoxValue &value, const store::Column &column) {
    if (value.kind == Kind::Empty)
        return {};
    switch (column.type) {
    case store::ColumnType::Text:
        return text(value, column.width);
    case store::ColumnType::Float:
        return number(value);
    case store::ColumnType::SmallInt:
        return smallInteger(value);
    case store::ColumnType::Date:
        return date(value);
    }
    return {};
}

} // namespace importer
