#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace store {
class Database;
}

namespace settle {

// Result lines of a table: what a run writes into it and what a command prints.
struct TableLines {
    QString table;
    QStringList columns;       // the columns the lines give values for, in order
    QList<QVariantList> lines; // one value per column; an empty value is null

    // The value of a column in a line; an invalid QVariant for a column the lines do not have.
    QVariant value(qsizetype line, const QString &column) const;
};

// Replaces the rows of the table by the lines, in their order, all or nothing.
void replaceRows(store::Database &db, const TableLines &lines);

} // namespace settle
