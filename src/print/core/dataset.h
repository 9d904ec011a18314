#pragma once

#include <QStringList>
#include <QVariant>

namespace print {

// The rows a report reads: a cursor that can go to any row. Field names are compared
// without regard to letter case, as templates write them ("A3" for field a3).
class Dataset {
  public:
    virtual ~Dataset() = default;
    virtual int rowCount() const = 0;
    virtual void seek(int row) = 0;
    virtual int fieldIndex(const QString &field) const = 0; // -1 when there is none
    virtual QVariant value(int fieldIndex) const = 0;       // of the current row

    // The field's value in the current row; null when there is no such field.
    QVariant value(const QString &field) const;
};

// Rows held in memory, starting on the first row.
class RowsDataset : public Dataset {
  public:
    RowsDataset(QStringList fields, QList<QVariantList> rows);

    int rowCount() const override { return int(m_rows.size()); }
    void seek(int row) override { m_row = row; }
    int fieldIndex(const QString &field) const override;
    QVariant value(int fieldIndex) const override;

  private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
    int m_row = 0;
};

} // namespace print
