#pragma once

#include "store/directaccess.h"
#include "store/schema.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <stdexcept>

struct sqlite3;

namespace store {

// A failure of the store. A failed statement carries SQLite's own words and the data folder;
// a refused value or an unusable store file carries the whole sentence the user reads.
class Error : public std::runtime_error {
  public:
    enum class Kind {
        Failure,  // a statement failed: SQLite's words
        BadValue, // a stored value is not what its column holds: the user's sentence
        Unusable, // the store file cannot be used: the user's sentence
    };
    explicit Error(const QString &message, const QString &dataDir = {}, Kind kind = Kind::Failure)
        : std::runtime_error(message.toStdString()), m_dataDir(dataDir), m_kind(kind) {}
    QString message() const { return QString::fromStdString(what()); }
    QString dataDir() const { return m_dataDir; }
    Kind kind() const { return m_kind; }

  private:
    QString m_dataDir;
    Kind m_kind;
};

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

    // Opens the store of a folder. A store file that is empty, is not a store or lacks a data
    // table is refused (Error::Kind::Unusable) and left as it is. A new store file is readable by
    // its owner only: it holds the passwords.
    explicit Database(const QString &dataDir, Mode mode = Mode::Open);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QString dataDir() const { return m_dataDir; }
    QString filePath() const;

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

    // Writes a consistent copy of the whole store to `file`, replacing it. Refused inside a
    // transaction, whose writes are not yet the data.
    void writeSnapshot(const QString &file);
    // Replaces the whole content of the store by that of the store file `source`, all or
    // nothing, while this connection stays open. `source` must pass SQLite's integrity check
    // and hold every table of the program; otherwise, or inside a transaction, nothing
    // changes.
    void replaceContentFrom(const QString &source);

  private:
    friend class BulkWrite;
    sqlite3 *handle();
    [[noreturn]] void fail(const QString &sqliteText) const;
    void checkUsable(bool needsEveryTable);
    void createMissingTables();
    void makeScratchCopy(const QString &workTable);
    void makeScratchCopies();
    QStringList columnDefinitions(const QString &table);
    QString m_dataDir;
    QString m_connectionName;
    QSqlDatabase m_db;
    int m_depth = 0;
};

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

// Dates are stored as text yyyy-MM-dd; these are the only conversions.
QVariant dateValue(const QDate &date);
QDate toDate(const QVariant &value);
// A null or empty number reads as 0.
double toNumber(const QVariant &value);

} // namespace store
