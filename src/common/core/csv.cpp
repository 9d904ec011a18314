#include "common/core/csv.h"

#include <QLocale>

namespace common {

QString csvField(const QVariant &value) {
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong ||
        value.typeId() == QMetaType::Int) {
        const double number = value.toDouble();
        return QString::number(number == 0 ? 0.0 : number, 'f', QLocale::FloatingPointShortest);
    }
    QString text = value.toString();
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        text = u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return text;
}

QString csvText(const QStringList &columns, const QList<QVariantList> &rows) {
    QString text = columns.join(u',') + u'\n';
    for (const QVariantList &row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QVariant &value : row)
            fields << csvField(value);
        text += fields.join(u',') + u'\n';
    }
    return text;
}

} // namespace common
