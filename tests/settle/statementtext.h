#pragma once

// Movements and statement rows as short readable texts, so that the test tables read like the
// statements they expect.

#include "settle/core/movement.h"
#include "settle/core/statementrow.h"

#include <QList>
#include <QStringList>

namespace statementtext {

// "MM-dd" in 2024, or "yyyy-MM-dd".
inline QDate day(const QString &text) {
    return text.size() == 5 ? QDate::fromString(QStringLiteral("2024-") + text, "yyyy-MM-dd")
                            : QDate::fromString(text, "yyyy-MM-dd");
}

inline QString dayText(const QDate &date) {
    return date.year() == 2024 ? date.toString("MM-dd") : date.toString("yyyy-MM-dd");
}

// "01-11 A -40 stop=3 items=2 price=1.5 khm=乙": date, material, quantity, then optional fields
// (price 1 and customer 甲 unless given).
inline settle::Movement movement(const QString &text) {
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    settle::Movement m{QStringLiteral("甲"), words[1], day(words[0]), words[2].toDouble(), 1, 0, 0};
    for (const QString &word : words.mid(3)) {
        const QString key = word.section(u'=', 0, 0);
        const QString value = word.section(u'=', 1);
        if (key == "stop")
            m.stopDays = value.toDouble();
        else if (key == "items")
            m.items = value.toDouble();
        else if (key == "price")
            m.price = value.toDouble();
        else if (key == "khm")
            m.customer = value;
    }
    return m;
}

inline QList<settle::Movement> movements(const QStringList &texts) {
    QList<settle::Movement> result;
    for (const QString &text : texts)
        result << movement(text);
    return result;
}

inline QString number(double value) {
    return QString::number(value == 0 ? 0.0 : value, 'g', 12);
}

// "move A 01-11 01-01..01-11 q-40 b60 d10 p1 r1000.00 Σ1000.00", with "s3" for stop days and
// "n5" for an item-count balance when they are not 0; "open A b100 n5" for an opening row.
inline QString describe(const settle::StatementRow &row) {
    using settle::RowKind;
    QStringList parts{row.kind == RowKind::Opening   ? "open"
                      : row.kind == RowKind::Closing ? "close"
                                                     : "move",
                      row.material};
    if (row.kind != RowKind::Opening) {
        parts << dayText(row.date) << dayText(row.begin) + ".." + dayText(row.end);
        if (row.quantity)
            parts << "q" + number(*row.quantity);
    }
    parts << "b" + number(row.balance);
    if (row.itemBalance != 0)
        parts << "n" + number(row.itemBalance);
    if (row.kind == RowKind::Opening)
        return parts.join(u' ');
    parts << "d" + number(row.days);
    if (row.stopDays.value_or(0) != 0)
        parts << "s" + number(*row.stopDays);
    parts << "p" + number(row.price) << "r" + QString::number(row.rent, 'f', 2)
          << QStringLiteral("Σ") + QString::number(row.runningRent, 'f', 2);
    return parts.join(u' ');
}

inline QStringList describe(const QList<settle::StatementRow> &rows) {
    QStringList texts;
    for (const settle::StatementRow &row : rows)
        texts << describe(row);
    return texts;
}

inline double total(const QList<settle::StatementRow> &rows) {
    double sum = 0;
    for (const settle::StatementRow &row : rows)
        sum += row.rent;
    return sum;
}

} // namespace statementtext
