#pragma once

#include "store/storedvalues.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace common {

// One value as a CSV field: empty for an empty value, a number in its shortest exact decimal
// form, text quoted when it holds a comma, a quote or a line break.
QString csvField(const QVariant &value);

// CSV text built field by field: a header line with the column names, then one line per row,
// each ending in a line break. Values go in by type and straight into one buffer, so thousands
// of rows cost no QVariant and no string of their own each.
class CsvWriter {
  public:
    explicit CsvWriter(const QStringList &columns, qsizetype expectedRows = 0);
    CsvWriter &text(const QString &value);
    CsvWriter &number(double value);
    CsvWriter &date(const QDate &value); // empty when invalid
    CsvWriter &null();
    CsvWriter &value(const QVariant &value);
    void endRow();
    QString result() const { return m_text.left(m_length); }

  private:
    // Room for `count` more characters at the end of the text; the caller fills it and moves
    // m_length on.
    char16_t *room(qsizetype count);
    void separate();

    QString m_text; // m_length characters written, the rest spare room
    qsizetype m_length = 0;
    int m_column = 0;
    std::vector<store::StoredDateText> m_dates; // per column: dates repeat row after row
};

// A header line with the column names, then one line per row.
QString csvText(const QStringList &columns, const QList<QVariantList> &rows);

} // namespace common
