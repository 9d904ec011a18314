#pragma once

#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace common {

// One value as a CSV field: empty for an empty value, a number in its shortest exact decimal
// form, text quoted when it holds a comma, a quote or a line break.
QString csvField(const QVariant &value);

// CSV text built field by field: a header line with the column names, then one line per row,
// each ending in a line break. Values go in by type, so thousands of rows cost no QVariant each.
class CsvWriter {
  public:
    explicit CsvWriter(const QStringList &columns, qsizetype expectedRows = 0);
    CsvWriter &text(const QString &value);
    CsvWriter &number(double value);
    CsvWriter &date(const QDate &value); // empty when invalid
    CsvWriter &null();
    CsvWriter &value(const QVariant &value);
    void endRow();
    const QString &result() const { return m_text; }

  private:
    void separate();

    QString m_text;
    bool m_rowStarted = false;
};

// A header line with the column names, then one line per row.
QString csvText(const QStringList &columns, const QList<QVariantList> &rows);

} // namespace common
