#pragma once

#include "store/schema.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class QSqlDriver;
class QSqlError;

namespace store {

class Database;

// How a transaction begins (see Transaction).
enum class TransactionKind {
    Plain,
    // Its reads decide its writes: it holds the right to write from its start, so that another
    // connection's such transaction waits for it to end.
    CheckThenWrite,
    // It only reads, all of it as the store was at one moment, whatever other connections write
    // meanwhile (a copy of the whole store).
    Snapshot,
};

// What one kind of database says in words of its own. The SQL of the program, in the store and
// above it, is written in the words every database shares; whatever only one kind says, and what
// only one kind keeps about itself (its catalogue, its integrity check, its failure codes), comes
// from its dialect. SQLite, one file per data folder, is sqlitedialect.h; a second kind of
// database implements this interface beside it and changes nothing above the store.
//
// Conditions are SQL text with "?" for each value they append to `binds`; a condition without
// `binds` binds nothing. Column and table names come from the program, never from a user.
class Dialect {
  public:
    virtual ~Dialect() = default;

    // The key of a stored row: it names the row while the row lives, and orders a table's rows as
    // they were entered, which is the tables' natural order (the first account, the first
    // catalogue row of a name, the movements of a day).
    virtual QString rowKey() const = 0;

    // True for a row one of whose `columns` contains `text` as it is: a %, _ or \ in it is a
    // character to find, and Latin letters match in either case.
    QString containing(const QStringList &columns, const QString &text, QVariantList &binds) const;
    // True for a row whose `column` holds one of `values`, however many there are: the list is
    // bound as one JSON array, never spliced in, and meets no limit on the number of bound values.
    QString among(const QString &column, const QVariantList &values, QVariantList &binds) const;
    // The operator of a LIKE that ignores the letter case of Latin letters.
    virtual QString likeIgnoringCase() const = 0;
    // A query of the texts of the JSON array bound to its one "?", one row each.
    virtual QString jsonArrayTexts() const = 0;

    // Conditions on a stored value, for the readers' refusals and the check. True for a row whose
    // `column`:
    // holds what is neither null nor a finite number (text in a number column);
    virtual QString notNumber(const QString &column) const = 0;
    // holds a finite number of a size above `limit`;
    virtual QString numberAbove(const QString &column, double limit) const = 0;
    // holds what is not a day of the calendar written yyyy-MM-dd, from `firstYear` to `lastYear`;
    virtual QString notDate(const QString &column, int firstYear, int lastYear) const = 0;
    // holds no number: null, or a blank text that an edit outside the program left.
    virtual QString noNumber(const QString &column) const = 0;

    // The type a new column of the program's tables is created with, and the statement that
    // creates one of its tables.
    virtual QString columnType(const Column &column) const = 0;
    virtual QString createTable(const Table &table) const = 0;
    // The columns of a stored table in their order, named as the schema names them: the row key
    // a table keeps as a column of its own is none of them.
    virtual QStringList columns(Database &db, const QString &table) const = 0;
    // Removes every row of a table (of the connection's copy, for a work table).
    virtual void emptyTable(Database &db, const QString &table) const = 0;
    // Gives the stored `target` the columns of the stored `source`, and no rows.
    virtual void rebuildAs(Database &db, const QString &target, const QString &source) const = 0;
    // The stored table of that name, past the connection's copy of a work table.
    virtual QString storedTable(const QString &table) const = 0;
    // Gives the connection its own empty copy of a stored work table, shaped as it is, which the
    // table's plain name reaches from then on; an earlier copy is replaced.
    virtual void makeScratchCopy(Database &db, const QString &workTable) const = 0;
    // Settings a new connection needs before it works.
    virtual void prepareConnection(Database &db) const = 0;
    // Begins a transaction of a kind other than Plain.
    virtual void begin(Database &db, TransactionKind kind) const = 0;
    // A check-then-write step inside a transaction that began without the right to write takes
    // it now, where the database can.
    virtual void holdWritesFromNow(Database &db) const = 0;
    // Runs an insert of one row and gives the new row's key.
    virtual qint64 insert(Database &db, const QString &sql, const QVariantList &binds) const = 0;

    // The catalogue: the stored tables' names; whether an index of that name exists.
    virtual QStringList tableNames(Database &db) const = 0;
    virtual bool hasIndex(Database &db, const QString &name) const = 0;
    // Schema objects that are not the program's (see Database::foreignObjects).
    virtual QStringList foreignObjects(Database &db) const = 0;

    // What the database's own integrity check finds wrong; empty when it finds nothing.
    virtual QStringList damage(Database &db) const = 0;
    // The store's text encoding when the program's connections cannot read it; empty otherwise.
    virtual QString foreignEncoding(Database &db) const = 0;
    // Gives the space of deleted rows back.
    virtual void pack(Database &db) const = 0;

    // The failure code of a failed statement, from Qt's error or the connection's state.
    virtual int failureCode(const QSqlError &error, const QSqlDriver *driver) const = 0;
    // What a failure code means for the user, with the database's own words after it.
    virtual QString failureText(int code, const QString &detail) const = 0;
    // Whether a statement that failed with this code may go through when tried again later: the
    // store was busy with another program, rather than full, read-only, damaged or out of reach.
    virtual bool waitingMayMend(int code) const = 0;
};

} // namespace store
