#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace store {

class Database;

// Which rows of a table a read takes, and in what order: conditions with their values bound,
// built by the rules of each subsystem and handed to the store, which writes them in its own SQL
// (Database::where, Database::orderBy). A window passes selections, never SQL text.
//
// Rows the order leaves tied, and every row of a selection without an order, come in the order
// they were entered.
class Selection {
  public:
    // Every row.
    Selection() = default;
    // No row.
    static Selection none();
    // The rows for which `condition` holds: SQL of the program in the words every dialect shares,
    // with one "?" per value.
    static Selection where(const QString &condition, const QVariantList &values = {});
    // The rows of which one of `columns` contains the text, trimmed; a typed %, _ or \ is a
    // character to find. Every row for an empty text.
    static Selection containing(const QStringList &columns, const QString &text);
    // The rows whose column holds one of the values, however many there are.
    static Selection among(const QString &column, const QStringList &values);

    // The rows both this selection and `other` take, in this selection's order.
    Selection narrowed(const Selection &other) const;
    // The same rows ordered by `columns` (SQL of the program with the direction of each, one "?"
    // per value) before the order of entry.
    Selection orderedBy(const QString &columns, const QVariantList &values = {}) const;

  private:
    friend class Database;

    struct Part {
        enum class Kind { Condition, Containing, Among };
        Kind kind;
        QString text;        // the condition; the column of Among
        QStringList columns; // of Containing
        QVariantList values;
    };

    QList<Part> m_parts; // every one of them holds
    QString m_order;
    QVariantList m_orderValues;
};

} // namespace store
