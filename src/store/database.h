#pragma once

#include "store/address.h"
#include "store/dialect.h"
#include "store/directaccess.h"
#include "store/schema.h"
#include "store/selection.h"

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
struct pg_conn;

namespace store {

class FileStatements;

// A failure of the store. A failed statement carries what happened in the user's words, the
// database's own words after them, and the data folder; a refused value or an unusable store file
// carries the whole sentence the user reads.
class Error : public std::runtime_error {
  public:
    enum class Kind {
        Failure,  // a statement failed
        BadValue, // a stored value is not what its column holds: the user's sentence
        Unusable, // the store file cannot be used: the user's sentence
    };
    explicit Error(const QString &message, const QString &dataDir = {}, Kind kind = Kind::Failure,
                   int code = 0, const QString &detail = {}, bool waitingMayMend = true)
        : std::runtime_error(message.toStdString()), m_dataDir(dataDir), m_kind(kind), m_code(code),
          m_detail(detail), m_waitingMayMend(waitingMayMend) {}
    QString message() const { return QString::fromStdString(what()); }
    QString dataDir() const { return m_dataDir; }
    Kind kind() const { return m_kind; }
    // The database's failure code for a failed statement (see Dialect::failureText), 0 otherwise.
    int code() const { return m_code; }
    // The database's own words for a failed statement; what is wrong for an unusable store file.
    QString detail() const { return m_detail; }
    // Whether the statement may go through when tried again later (Dialect::waitingMayMend).
    bool waitingMayMend() const { return m_waitingMayMend; }

  private:
    QString m_dataDir;
    Kind m_kind;
    int m_code;
    QString m_detail;
    bool m_waitingMayMend;
};

using Row = QVariantList;

// The one connection to the data folder's store. Every statement takes its values as bound
// parameters (positional "?"); nothing typed by a user is spliced into SQL text.
//
// The store is the only part of the program that knows which database it talks to. Everything
// above it writes the SQL every database shares and takes the rest from here: the key of a row
// that orders rows as entered (rowKey), selections (where, orderBy, select), the conditions of
// storedvalues.h, the new row's key (insert), the catalogue, the integrity check and packing, all
// in the words of the store's Dialect, and the direct reader and bulk writer of directaccess.h.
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
    //
    // With a server's `address` the store is that server's database instead (see address.h),
    // refused or taken as a store file is, except that a database without any of the program's
    // tables is a new store: Open gives it the tables and the installation defaults (one desk
    // at a time), Inspect refuses it. Inspect reads it in transactions that write nothing.
    explicit Database(const QString &dataDir, Mode mode = Mode::Open, const Address &address = {});
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QString dataDir() const { return m_dataDir; }
    // The store file of the data folder; a server store has none.
    QString filePath() const;
    bool isServer() const { return m_address.isServer(); }
    const Address &address() const { return m_address; }
    // The store in a message: "数据库文件 …" or "服务器上的数据库 …".
    QString described() const;
    // Whether Inspect found a write cut short and reads the store as it is once undone.
    bool undidUnfinishedWrite() const { return m_undidUnfinishedWrite; }
    bool inTransaction() const { return m_depth > 0; }

    // What the store's kind of database says in its own words.
    const Dialect &dialect() const { return *m_dialect; }
    // The key of a stored row, as SQL naming it in a select, a condition or an order: it names the
    // row while the row lives, and orders the rows of a table as they were entered, which is the
    // tables' natural order (the first account, the first catalogue row of a name).
    QString rowKey() const { return m_dialect->rowKey(); }
    // A selection in this store's SQL: " WHERE …" (nothing for every row) and " ORDER BY …",
    // each appending its values to `binds`; the condition's values come first.
    QString where(const Selection &selection, QVariantList &binds) const;
    QString orderBy(const Selection &selection, QVariantList &binds) const;
    // The rows of `table` a selection takes, in its order, each as the values of `columns` (SQL of
    // the program); at most `limit` of them when it is above 0.
    QList<Row> select(const QString &columns, const QString &table, const Selection &selection = {},
                      int limit = 0);
    // The row of `table` with that key: its `columns` take `values`, in order; or it is deleted.
    void updateRow(const QString &table, qint64 key, const QStringList &columns,
                   QVariantList values);
    void deleteRow(const QString &table, qint64 key);

    // Runs one statement; throws Error on failure. The query is positioned before the first row.
    QSqlQuery exec(const QString &sql, const QVariantList &binds = {});
    // Runs an insert of one row and gives the new row's key.
    qint64 insert(const QString &sql, const QVariantList &binds);
    // First column of the first row, or an invalid QVariant when there is no row. Values come as
    // a store file keeps them, on either kind of store: days as text yyyy-MM-dd.
    QVariant scalar(const QString &sql, const QVariantList &binds = {});
    // Every row, each as its column values in select order, as scalar gives them.
    QList<Row> rows(const QString &sql, const QVariantList &binds = {});
    // Runs one statement once per value list, prepared once (for bulk inserts).
    void execBatch(const QString &sql, const QList<QVariantList> &bindsPerRow);
    // Runs a select and hands every row to `each` as it comes (for reads of thousands of rows).
    void readRows(const QString &sql, const QVariantList &binds,
                  const std::function<void(const StoredRow &)> &each);

    // Begins a transaction of that kind (see Transaction).
    void begin(TransactionKind kind = TransactionKind::Plain);
    void commit();
    void rollback();

    // Table operations.
    void emptyTable(const QString &table);
    QStringList columns(const QString &table);
    void addColumn(const QString &table, const QString &column, ColumnType type);
    // Gives the space of deleted rows back to the disk.
    void pack();
    // Gives `target` exactly the columns of `source` (and no rows).
    void rebuildAs(const QString &target, const QString &source);
    bool hasTable(const QString &table);

    // What the store's own integrity check finds wrong with it; empty when it is sound.
    QStringList damage();
    // The store's text encoding when the program's connections cannot read it; empty when they
    // can.
    QString foreignEncoding();

    // Schema objects that are not the program's: triggers, views, virtual tables and tables of
    // someone else's (and indexes on those), each as its kind in Chinese and its name ("触发器
    // wipe"). The program's tables and indexes on them are its own, as are the database's
    // internal tables.
    QStringList foreignObjects();

    // Writes a consistent copy of the whole store to `file`, replacing it, readable by its owner
    // only. Refused inside a transaction, whose writes are not yet the data.
    void writeSnapshot(const QString &file);
    // After copyStoreContent replaced this store's content: the work tables' copies take the
    // columns of the stored work tables again.
    void remakeScratchCopies() { makeScratchCopies(); }

    // The writers behind BulkWrite: a statement run once per row, rows appended to a table.
    std::unique_ptr<RowWriter> writer(const QString &sql);
    std::unique_ptr<RowWriter> appender(const QString &table, const QStringList &columns,
                                        qsizetype rows);
    // Throws the Error of a failed statement: the database's code and own words, in the user's.
    [[noreturn]] void fail(int code, const QString &detail) const;

  private:
    sqlite3 *fileHandle() const;
    FileStatements &fileStatements();
    pg_conn *serverHandle() const;
    [[noreturn]] void fail(const QSqlError &error) const;
    void openServer(Mode mode);
    void openFile(const QString &path, Mode mode);
    void closeFile();
    void createStore();
    void inspectCopy();
    void checkUsable(Mode mode);
    void createMissingTables();
    void makeScratchCopies();
    std::unique_ptr<const Dialect> m_dialect;
    Address m_address;
    QString m_dataDir;
    QString m_connectionName;
    QSqlDatabase m_db;
    int m_depth = 0;
    QList<QSqlQuery> m_failedInTransaction; // kept until the transaction is undone (see exec)
    bool m_undidUnfinishedWrite = false;
    std::unique_ptr<QTemporaryDir> m_inspected;       // the copy Inspect reads, when it needs one
    std::unique_ptr<FileStatements> m_fileStatements; // of the open store file, made when needed
};

// Replaces the whole content of the store file `target` by that of the store file `source` in one
// write of the target: it holds all of the source or what it held before. Connections open on the
// target see the new content (see remakeScratchCopies).
void copyStoreContent(const QString &source, const QString &target);

// A transaction for one multi-step write: commits on commit(), rolls back if left unfinished.
class Transaction {
  public:
    // CheckThenWrite: its reads decide its writes (a count or a look for a duplicate before an
    // insert): it holds the right to write from its start, so a second desk's check waits for
    // this write and then sees it, and two desks can never both pass a check only one may pass.
    // Snapshot: it reads the whole store as it was at one moment (a copy of it).
    using Kind = TransactionKind;
    explicit Transaction(Database &db, Kind kind = Kind::Plain) : m_db(db) { m_db.begin(kind); }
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

// Dates are stored, shown, printed and written out as text yyyy-MM-dd; these are the only
// conversions. An invalid date is empty text, a null value to store; a value that is no date
// reads as an invalid one.
QString dateText(const QDate &date);
QVariant dateValue(const QDate &date);
QDate toDate(const QVariant &value);
// A null or empty number reads as 0.
double toNumber(const QVariant &value);

} // namespace store
