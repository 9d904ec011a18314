#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace importer {

// One field of a record as the Paradox file stores it. A field whose bytes are all zero is
// Paradox's empty field.
struct ParadoxValue {
    enum class Kind { Empty, Text, Number, Date, Other };
    Kind kind = Kind::Empty;
    QByteArray text;   // Text: the bytes before the first NUL, in the file's code page
    double number = 0; // Number: number, money, short and long integer fields
    QDate date;        // Date
    int type = 0;      // Other: Paradox's code of the field type
};

// A Paradox data file: its field names and its records in their stored order.
struct ParadoxTable {
    QStringList fields;
    QList<QList<ParadoxValue>> rows;
};

// Why this build cannot read Paradox files (pxlib was missing when it was built), or nothing
// when it can.
QString paradoxUnavailable();

// Reads every record of the Paradox data file at `path`, in the order the file keeps them.
// Throws Refusal naming the file, and the record where one cannot be read.
ParadoxTable readParadoxTable(const QString &path);

} // namespace importer
