/*
 * Implements lookup by field name for any dataset, plus the in-memory rows dataset, whose cursor
 * is a plain row index.
 */
#include "print/core/dataset.h"

namespace print {

QVariant Dataset::value(const QString &field) const {
    const int index = fieldIndex(field);
    return index < 0 ? QVariant() : value(index);
}

RowsDataset::RowsDataset(QStringList fields, QList<QVariantList> rows)
    : m_fields(std::move(fields)), m_rows(std::move(rows)) {}

int RowsDataset::fieldIndex(const QString &field) const {
    // A linear search that returns the first case-insensitive match.
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QVariant RowsDataset::value(int fieldIndex) const {
    // seek does not bound the index, so an out-of-range cursor reads as null here; an out-of-range
    // field index also gives null through QList::value.
    if (m_row < 0 || m_row >= m_rows.size())
        return {};
    return m_rows[m_row].value(fieldIndex);
}

} // namespace print
