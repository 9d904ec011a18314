#include "settle/core/csv.h"

#include "store/database.h"

#include <QLocale>

namespace settle {
namespace {

void writeLine(const QVariantList &values, QTextStream &out) {
    QStringList fields;
    fields.reserve(values.size());
    for (const QVariant &value : values)
        fields << csvField(value);
    out << fields.join(u',') << '\n';
}

} // namespace

// Turns one value into a CSV field: null is empty, Double, LongLong and Int are numbers, and
// anything else is text, so numeric text is never reformatted.
QString csvField(const QVariant &value) {
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong ||
        value.typeId() == QMetaType::Int) {
        const double number = value.toDouble();
        // Comparing with 0 turns -0.0 into 0, so it prints "0"; the shortest form gives 2.0 as "2"
        // and 0.1 as "0.1".
        return QString::number(number == 0 ? 0.0 : number, 'f', QLocale::FloatingPointShortest);
    }
    QString text = value.toString();
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        text = u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return text;
}

void writeCsv(const TableLines &lines, QTextStream &out) {
    out << lines.columns.join(u',') << '\n';
    for (const QVariantList &line : lines.lines)
        writeLine(line, out);
}

// Writes the work table as CSV, the header from workColumns() and then each row in rowid order.
void writeWorkTableCsv(store::Database &db, WorkTable table, QTextStream &out) {
    const QStringList &columns = workColumns();
    out << columns.join(u',') << '\n';
    QSqlQuery query = db.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                  .arg(columns.join(u','), tableName(table)));
    // One buffer is reused for every row, since each row fills every slot.
    QVariantList values(columns.size());
    while (query.next()) {
        for (int i = 0; i < columns.size(); ++i)
            values[i] = query.value(i);
        writeLine(values, out);
    }
}

} // namespace settle
