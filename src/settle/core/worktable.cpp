#include "settle/core/worktable.h"

#include "common/core/csv.h"
#include "store/database.h"
#include "store/storedvalues.h"

#include <array>
#include <utility>

namespace settle {
namespace {

// The one mapping of a row to the work table's columns, in the order of workColumns(), for every
// sink: the bulk write into the table and the values a command prints.
template <class Sink> void putWorkRow(const StatementRow &row, Sink &sink) {
    const auto optional = [&sink](const std::optional<double> &value) {
        if (value)
            sink.number(*value);
        else
            sink.null();
    };
    sink.text(row.material).date(row.date).text(row.name);
    optional(row.quantity);
    sink.number(row.balance).number(row.days).number(row.price).number(row.rent);
    optional(row.items);
    sink.number(row.itemBalance);
    optional(row.stopDays);
    optional(row.dailyRent);
    sink.number(row.runningRent).text(row.customer).date(row.begin).date(row.end);
}

// Days as the store gives them back (text yyyy-MM-dd, null when empty), each made once while
// rows repeat it: a row's own day is the next row's first day, and a material's rows share the
// period's bounds. Formatting every day anew took a third of the statement window's opening.
class DayValues {
  public:
    QVariant operator()(const QDate &day) {
        if (!day.isValid())
            return {};
        for (const auto &[known, value] : m_recent)
            if (known == day)
                return value;
        m_recent[m_next] = {day, QString::fromLatin1(m_text(day), 10)};
        const QVariant &made = m_recent[m_next].second;
        m_next = (m_next + 1) % m_recent.size();
        return made;
    }

  private:
    store::StoredDateText m_text;
    std::array<std::pair<QDate, QVariant>, 4> m_recent;
    size_t m_next = 0;
};

// Collects the values of rows as the store gives them back: dates as text, empty as null.
struct ValuesSink {
    QVariantList values;
    DayValues days;
    ValuesSink &text(const QString &value) {
        values << value;
        return *this;
    }
    ValuesSink &number(double value) {
        values << value;
        return *this;
    }
    ValuesSink &date(const QDate &value) {
        values << days(value);
        return *this;
    }
    ValuesSink &null() {
        values << QVariant();
        return *this;
    }
    QVariantList take(const StatementRow &row) {
        values.reserve(workColumns().size());
        putWorkRow(row, *this);
        return std::exchange(values, {});
    }
};

} // namespace

QVariantList workRowValues(const StatementRow &row) {
    return ValuesSink().take(row);
}

QList<QVariantList> workRows(const QList<StatementRow> &rows) {
    QList<QVariantList> values;
    values.reserve(rows.size());
    ValuesSink sink;
    for (const StatementRow &row : rows)
        values.append(sink.take(row));
    return values;
}

QString workCsv(const QList<StatementRow> &rows) {
    common::CsvWriter csv(workColumns(), rows.size());
    for (const StatementRow &row : rows) {
        putWorkRow(row, csv);
        csv.endRow();
    }
    return csv.result();
}

QString tableName(WorkTable table) {
    return table == WorkTable::Statement ? QStringLiteral("czbtem") : QStringLiteral("czbtem1");
}

const QStringList &workColumns() {
    static const QStringList columns = {"numa", "datea", "namea",  "a1",  "a2", "a3",
                                        "a4",   "a5",    "a6",     "a7",  "a8", "a9",
                                        "a10",  "khm",   "Dbegin", "Dend"};
    return columns;
}

void writeWorkTable(store::Database &db, WorkTable table, const QList<StatementRow> &rows) {
    const QString name = tableName(table);
    store::Transaction transaction(db);
    db.emptyTable(name);
    store::appendRows(
        db, name, workColumns(), rows,
        [](const StatementRow &row, store::BulkWrite &write) { putWorkRow(row, write); });
    transaction.commit();
}

} // namespace settle
