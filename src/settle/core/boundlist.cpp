/*
 * Encodes the strings as a compact JSON array text, the single bound value that json_each unpacks
 * in kInBoundList.
 */
#include "settle/core/boundlist.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace settle {

QVariant boundList(const QStringList &values) {
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(values)).toJson(QJsonDocument::Compact));
}

} // namespace settle
