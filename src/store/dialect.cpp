/*
 * Builds the two conditions all dialects share, binding their values instead of splicing them in.
 * The case-ignoring LIKE operator and the JSON array query come from the subclass.
 */
#include "store/dialect.h"

#include "store/database.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace store {

// \ escapes the wildcards.
QString Dialect::containing(const QStringList &columns, const QString &text,
                            QVariantList &binds) const {
    // Backslash is doubled first so the escapes added for % and _ are not doubled again: 50%_a
    // becomes 50\%\_a.
    QString literal = text;
    literal.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'%', QLatin1String("\\%"))
        .replace(u'_', QLatin1String("\\_"));
    const QString pattern = u'%' + literal + u'%';
    const QString test = u' ' + likeIgnoringCase() + QStringLiteral(" ? ESCAPE '\\'");
    QStringList any;
    for (const QString &column : columns) {
        any << identifier(column) + test;
        binds << pattern;
    }
    return u'(' + any.join(QStringLiteral(" OR ")) + u')';
}

// A list of placeholders would meet the database's limit on bound values.
QString Dialect::among(const QString &column, const QVariantList &values,
                       QVariantList &binds) const {
    // Every value is turned to its text, and the whole list is bound as one compact JSON string.
    QJsonArray list;
    for (const QVariant &value : values)
        list.append(value.toString());
    binds << QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
    return identifier(column) + QStringLiteral(" IN (") + jsonArrayTexts() + u')';
}

} // namespace store
