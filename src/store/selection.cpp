/*
 * Selections are kept as lists of parts that Database turns into a WHERE clause joined with AND,
 * plus an optional ORDER BY with its own bind values. Each part keeps its bind values next to its
 * text, so the binds come out in the order their placeholders appear.
 */
#include "store/selection.h"

#include "store/database.h"

namespace store {

Selection Selection::none() {
    // An always-false condition, so the query still runs but returns no rows.
    return where(QStringLiteral("1 = 0"));
}

Selection Selection::where(const QString &condition, const QVariantList &values) {
    Selection selection;
    selection.m_parts.append({Part::Kind::Condition, condition, {}, values});
    return selection;
}

Selection Selection::containing(const QStringList &columns, const QString &text) {
    const QString trimmed = text.trimmed();
    Selection selection;
    // Blank or whitespace-only text adds no part, so the selection then matches every row.
    if (!trimmed.isEmpty())
        selection.m_parts.append({Part::Kind::Containing, trimmed, columns, {}});
    return selection;
}

Selection Selection::among(const QString &column, const QStringList &values) {
    Selection selection;
    selection.m_parts.append({Part::Kind::Among, column, {}, {}});
    for (const QString &value : values)
        selection.m_parts.last().values << value;
    return selection;
}

Selection Selection::narrowed(const Selection &other) const {
    // The parts of both are ANDed; this selection's order is kept and other's order is dropped.
    Selection both = *this;
    both.m_parts += other.m_parts;
    return both;
}

Selection Selection::orderedBy(const QString &columns, const QVariantList &values) const {
    Selection ordered = *this;
    ordered.m_order = columns;
    ordered.m_orderValues = values;
    return ordered;
}

// The searches and lists of a selection are in the words of the store's dialect.
QString Database::where(const Selection &selection, QVariantList &binds) const {
    QStringList conditions;
    for (const Selection::Part &part : selection.m_parts) {
        switch (part.kind) {
        case Selection::Part::Kind::Condition:
            conditions << u'(' + part.text + u')';
            binds << part.values;
            break;
        case Selection::Part::Kind::Containing:
            // The dialect appends its own binds here, in step with the text it returns.
            conditions << m_dialect->containing(part.columns, part.text, binds);
            break;
        case Selection::Part::Kind::Among:
            conditions << m_dialect->among(part.text, part.values, binds);
            break;
        }
    }
    return conditions.isEmpty()
               ? QString()
               : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

QString Database::orderBy(const Selection &selection, QVariantList &binds) const {
    // Order binds go after the WHERE binds, so where must be called before orderBy, as both load
    // and select do.
    binds << selection.m_orderValues;
    if (selection.m_order.isEmpty())
        return QStringLiteral(" ORDER BY ") + rowKey();
    return QStringLiteral(" ORDER BY ") + selection.m_order + QStringLiteral(", ") + rowKey();
}

QList<Row> Database::select(const QString &columns, const QString &table,
                            const Selection &selection, int limit) {
    QVariantList binds;
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns, identifier(table));
    sql += where(selection, binds);
    sql += orderBy(selection, binds);
    // A limit of zero or less reads every row.
    if (limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(limit);
    return rows(sql, binds);
}

} // namespace store
