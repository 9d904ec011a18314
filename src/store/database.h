#pragma once

#include "store/directaccess.h"
#include "store/schema.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>

struct sqlite3;

namespace store {

// A failure of the store. A failed statement carries what happened in the user's words, SQLite's
// own words after them, and the data folder; a refused value or an unusable store file carries
// the whole sentence the user reads.
class Error : public std::runtime_error {
  public:
    enum class Kind {
        Failure,  // a statement failed
        BadValue, // a stored value is not what its column holds: the user's sentence
        Unusable, // the store file cannot be used: the user's sentence
    };
    explicit Error(const QString &message, const QString &dataDir = {}, Kind kind = Kind::Failure,
                   int code = 0, const QString &detail = {})
        : std::runtime_error(message.toStdString()), m_dataDir(dataDir), m_kind(kind), m_code(code),
          m_detail(detail) {}
    QString message() const { return QString::fromStdString(what()); }
    QString dataDir() const { return m_dataDir; }
    Kind kind() const { return m_kind; }
    // SQLite's primary result code for a failed statement, 0 otherwise.
    int code() const { return m_code; }
    // SQLite's own words for a failed statement; what is wrong for an unusable store file.
    QString detail() const { return m_detail; }

  private:
    QString m_dataDir;
    Kind m_kind;
    int m_code;
    QString m_detail;
};

// What a failed statement means for the user, with SQLite's words after it, from SQLite's
// primary result code.
QString failureText(int code, const QString &sqliteText);

using Row = QVariantList;

// The one connection to the data folder's store. Every statement takes its values as bound
// parameters (positional "?"); nothing typed by a user is spliced into SQL text.
//
// The work tables' rows are scratch, so a store opened for work gives them a copy in memory of
// each, shaped as the stored table (SQLite's temporary schema, which a bare table name reaches
// first). A computation's thousands of rows are then neither journaled nor synced to disk, and a
// command run beside the windows does not overwrite the rows they show. The table operations
// below work on the stored tables and keep the copies shaped like them.
class Database {
  public:
    static constexpr const char *kFileName = "rental.db";

    enum class Mode {
        Open,    // the store of the folder; a missing one is created with the installation
                 // defaults, only missing work tables are recreated
        Inspect, // an existing store, read only, whatever tables it lacks (the check)
    };

    // Opens the store of a folder. A store file that is empty, is not a store, lacks a data table
    // or a column the upgrade would not add, or holds schema objects of someone else's (triggers
    // and views run with the program's writes) is refused (Error::Kind::Unusable) and left as it
    // is. A folder without a store gets a new one, made under another name and given the store's
    // name only when complete, and readable by its owner only: it holds the passwords. A folder
    // that shows signs of an earlier store (see signsOfEarlierStore) gets none: a new, empty store
    // would hide the data the user is looking for (Unusable).
    //
    // Inspect reads a store whose last write was cut short (its journal is left) as the next open
    // will find it, the write undone, from a copy: the store itself stays as it is.
    explicit Database(const QString &dataDir, Mode mode = Mode::Open);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QString dataDir() const { return m_dataDir; }
    QString filePath() const;
    // Whether Inspect found a write cut short and reads the store as it is once undone.
    bool undidUnfinishedWrite() const { return m_undidUnfinishedWrite; }
    bool inTransaction() const { return m_depth > 0; }

    // Runs one statement; throws Error on failure. The query is positioned before the first row.
    QSqlQuery exec(const QString &sql, const QVariantList &binds = {});
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString &sql, const QVariantList &binds = {});
    // Every row, each as its column values in select order.
    QList<Row> rows(const QString &sql, const QVariantList &binds = {});
    // Runs one statement once per value list, prepared once (for bulk inserts).
    void execBatch(const QString &sql, const QList<QVariantList> &bindsPerRow);
    // Runs a select and hands every row to `each` as it comes (for reads of thousands of rows).
    void readRows(const QString &sql, const QVariantList &binds,
                  const std::function<void(const StoredRow &)> &each);

    void begin();
    void commit();
    void rollback();

    // Table operations.
    void emptyTable(const QString &table);
    QStringList columns(const QString &table);
    void addColumn(const QString &table, const QString &column, ColumnType type);
    void pack();
    // Gives `target` exactly the columns of `source` (and no rows).
    void rebuildAs(const QString &target, const QString &source);
    bool hasTable(const QString &table);

    QSqlDatabase &connection() { return m_db; }

    // Schema objects that are not the program's: triggers, views, virtual tables and tables of
    // someone else's (and indexes on those), each as its kind in Chinese and its name ("触发器
    // wipe"). The program's tables and indexes on them are its own, as are SQLite's internal
    // tables.
    QStringList foreignObjects();

    // Writes a consistent copy of the whole store to `file`, replacing it, readable by its owner
    // only. Refused inside a transaction, whose writes are not yet the data.
    void writeSnapshot(const QString &file);
    // After copyStoreContent replaced this store's content: the work tables' copies take the
    // columns of the stored work tables again.
    void remakeScratchCopies() { makeScratchCopies(); }

  private:
    friend class BulkWrite;
    sqlite3 *handle();
    [[noreturn]] void fail(int code, const QString &sqliteText) const;
    [[noreturn]] void fail(const QSqlError &error) const;
    void openFile(const QString &path, Mode mode);
    void closeFile();
    void createStore();
    void inspectCopy();
    void checkUsable(Mode mode);
    void createMissingTables();
    void makeScratchCopy(const QString &workTable);
    void makeScratchCopies();
    QString m_dataDir;
    QString m_connectionName;
    QSqlDatabase m_db;
    int m_depth = 0;
    bool m_undidUnfinishedWrite = false;
    std::unique_ptr<QTemporaryDir> m_inspected; // the copy Inspect reads, when it needs one
};

// Replaces the whole content of the store file `target` by that of the store file `source` in one
// write of the target: it holds all of the source or what it held before. Connections open on the
// target see the new content (see remakeScratchCopies).
void copyStoreContent(const QString &source, const QString &target);

// A transaction for one multi-step write: commits on commit(), rolls back if left unfinished.
class Transaction {
  public:
    explicit Transaction(Database &db) : m_db(db) { m_db.begin(); }
    ~Transaction() {
        if (!m_done)
            try {
                m_db.rollback();
            } catch (const Error &) {
            }
    }
    void commit() {
        m_db.commit();
        m_done = true;
    }

  private:
    Database &m_db;
    bool m_done = false;
};

// Table and column names come from the program, never from a user; anything but a plain
// name is refused, so a name can never smuggle SQL in.
QString identifier(const QString &name);

// Numbers are written finite: a computed figure that overflowed refuses the whole write, naming
// what to do (Error::Kind::BadValue).
void requireFinite(const Database &db, double value);

// Dates are stored as text yyyy-MM-dd; these are the only conversions.
QVariant dateValue(const QDate &date);
QDate toDate(const QVariant &value);
// A null or empty number reads as 0.
double toNumber(const QVariant &value);

} // namespace store
