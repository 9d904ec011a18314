#include "dataset.h"

namespace print {

QVariant Dataset::value(const QString &field) const
{
    const int index = fieldIndex(field);
    return index < 0 ? QVariant() : value(index);
}

RowsDataset::RowsDataset(QStringList fields, QList<QVariantList> rows)
    : m_fields(std::move(fields)), m_rows(std::move(rows))
{
}

int RowsDataset::fieldIndex(const QString &field) const
{
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QVariant RowsDataset::value(int fieldIndex) const
{
    if (m_row < 0 || m_row >= m_rows.size())
        return {};
    return m_rows[m_row].value(fieldIndex);
}

QueryDataset::QueryDataset(QSqlQuery query) : m_query(std::move(query)), m_fields(m_query.record())
{
    // SQLite cannot tell the size of a result; count by going to its end and back.
    const int current = m_query.at();
    if (m_query.last())
        m_rowCount = m_query.at() + 1;
    m_query.seek(current >= 0 ? current : 0);
}

int QueryDataset::fieldIndex(const QString &field) const
{
    return m_fields.indexOf(field); // QSqlRecord ignores letter case
}

} // namespace print
