#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace store {

class Database;

// One thing found wrong in a store, with enough to find it.
struct Finding {
    QString problem; // what is wrong, in the user's words
    QString table;
    qint64 rowId = -1; // -1 where no row is meant
    QString column;
    QString value; // the stored value, or a note
};

// Everything the program would refuse or get wrong in a store edited outside it: SQLite's own
// integrity check, missing tables and columns, schema objects of someone else's, numbers and
// dates that cannot be read or that their column's rule refuses, numbers too large to compute
// with, movements of a contract or material that does not exist, contracts whose customer name
// differs from their movements', and the rules below. Reads only. Empty for a sound store.
QList<Finding> checkStore(Database &db);

// The findings as the check lists them: a heading, then one tab-separated line each.
QStringList findingLines(const QList<Finding> &found);

// Rules over a table's rows that the program's screens keep and that a computation relies on.
enum class Rule {
    UniqueContracts, // no two contracts share a number: summaries would list one twice
    UniqueMaterials, // no two materials share a name: the stock would count one twice
    MaterialLimit,   // at most 15 materials: the distribution summary has 15 columns
    Accounts,        // at least one account: nobody could log in
};

// Where the store breaks the rule; empty when it keeps it.
QList<Finding> findingsOf(Database &db, Rule rule);

// Refuses (Error::Kind::BadValue) with a sentence naming where the store breaks the rule and
// pointing to the check; returns when it keeps it.
void requireRule(Database &db, Rule rule);

} // namespace store
