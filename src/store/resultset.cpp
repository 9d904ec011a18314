/*
 * Holds one table's rows for a window, read through a Selection or taken as just written, along
 * with a current row index that signals listeners. load runs a SELECT whose first column is the
 * row key and fills m_ids and m_rows side by side, so index i of each refers to the same row.
 * showWritten fills m_rows without keys. Both end by emitting reloaded and then currentChanged,
 * even when the index stayed the same, whereas setCurrent emits only on a real change.
 */
#include "store/resultset.h"

#include "store/directaccess.h"

namespace store {

ResultSet::ResultSet(Database &db, const QString &table, const Selection &selection,
                     QObject *parent)
    : QObject(parent), m_db(db), m_table(table), m_selection(selection) {
    // The fields are fetched before load, since load names each of them in the SELECT and sizes
    // every row by their count.
    m_fields = m_db.columns(m_table);
    load(-1);
}

ResultSet::ResultSet(Database &db, const QString &table, const QStringList &columns,
                     QList<QVariantList> written, QObject *parent)
    : QObject(parent), m_db(db), m_table(table) {
    m_fields = m_db.columns(m_table);
    showWritten(columns, std::move(written));
}

int ResultSet::fieldIndex(const QString &field) const {
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ResultSet::checkedField(const QString &field) const {
    const int index = fieldIndex(field);
    if (index < 0)
        throw Error(QStringLiteral("字段 %1 不存在").arg(field));
    return index;
}

// Clamps the index into range: with 3 rows, setCurrent(10) selects row 2 and setCurrent(-4)
// selects row 0, while an empty set forces -1.
void ResultSet::setCurrent(int row) {
    if (m_rows.isEmpty())
        row = -1;
    else
        row = qBound(0, row, int(m_rows.size()) - 1);
    if (row == m_current)
        return;
    m_current = row;
    emit currentChanged(row);
}

QVariant ResultSet::value(int row, const QString &field) const {
    return m_rows.at(row).at(checkedField(field));
}

QVariant ResultSet::value(const QString &field) const {
    // The field is checked first, so an unknown name throws even when there is no current row.
    const int index = checkedField(field);
    return m_current < 0 ? QVariant() : m_rows.at(m_current).at(index);
}

void ResultSet::refresh() {
    load(m_current < 0 ? -1 : m_ids.at(m_current));
}

void ResultSet::select(const Selection &selection) {
    m_selection = selection;
    load(-1);
}

void ResultSet::showWritten(const QStringList &columns, QList<QVariantList> rows) {
    QList<int> from; // per field, its place among `columns`, or -1
    from.reserve(m_fields.size());
    bool sameOrder = columns.size() == m_fields.size();
    for (const QString &field : m_fields) {
        int at = -1;
        for (int i = 0; i < columns.size() && at < 0; ++i)
            if (columns[i].compare(field, Qt::CaseInsensitive) == 0)
                at = i;
        // sameOrder holds only when both lists have the same length and every field sits at its
        // own position; for example, fields khm,numa against columns numa,khm give from = 1,0, and
        // the rows are rebuilt.
        sameOrder = sameOrder && at == from.size();
        from << at;
    }
    if (sameOrder) {
        m_rows = std::move(rows);
    } else {
        m_rows.clear();
        m_rows.reserve(rows.size());
        for (const QVariantList &written : rows) {
            Row row;
            row.reserve(from.size());
            for (const int at : from)
                row << (at < 0 ? QVariant() : written.at(at));
            m_rows << std::move(row);
        }
    }
    // Written rows carry no keys, so every id is -1.
    m_ids = QList<qint64>(m_rows.size(), -1);
    m_current = qMin(qMax(m_current, 0), int(m_rows.size()) - 1);
    emit reloaded();
    emit currentChanged(m_current);
}

bool ResultSet::locate(const QStringList &fields, const QVariantList &values) {
    QList<int> indexes;
    for (const QString &field : fields)
        indexes << checkedField(field);
    for (int row = 0; row < m_rows.size(); ++row) {
        bool equal = true;
        for (int i = 0; i < indexes.size() && equal; ++i)
            equal = m_rows[row][indexes[i]] == values.value(i);
        if (equal) {
            setCurrent(row);
            return true;
        }
    }
    return false;
}

void ResultSet::load(qint64 keepRowId) {
    QVariantList binds;
    // The columns by name: a server's row key is a column of the table as well.
    QStringList columns{m_db.rowKey()};
    for (const QString &field : m_fields)
        columns << identifier(field);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(u','), m_table);
    sql += m_db.where(m_selection, binds);
    sql += m_db.orderBy(m_selection, binds);
    m_rows.clear();
    m_ids.clear();
    // A statement's thousands of rows come straight through the database's own interface, with
    // the values as `rows` gives them.
    const int count = int(m_fields.size());
    m_db.readRows(sql, binds, [&](const StoredRow &stored) {
        m_ids << stored.integer(0);
        Row row;
        row.reserve(count);
        for (int i = 1; i <= count; ++i)
            row << stored.value(i);
        m_rows << std::move(row);
    });
    const int kept = int(m_ids.indexOf(keepRowId));
    // When the kept id is not found, the old position is clamped to the new size: current 5 with 3
    // rows read gives 2, and no rows gives -1.
    m_current = kept >= 0 ? kept : qMin(qMax(m_current, 0), int(m_rows.size()) - 1);
    emit reloaded();
    emit currentChanged(m_current);
}

} // namespace store
