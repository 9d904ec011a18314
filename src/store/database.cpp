#include "store/database.h"

#include "store/datafolder.h"
#include "store/defaults.h"
#include "store/postgresaccess.h"
#include "store/postgresdialect.h"
#include "store/serverconnection.h"
#include "store/sqliteaccess.h"
#include "store/sqlitedialect.h"
#include "store/storecopy.h"
#include "store/upgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>
#include <cmath>
#include <memory>
#include <sqlite3.h>

namespace store {
namespace {

// Created before SQLite opens it, so the store (and the journal SQLite gives the same mode)
// is never readable by other users of the machine, not even for a moment.
void createOwnerOnlyFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw Error(QStringLiteral("无法建立数据库文件 %1：请检查数据文件夹能否写入、磁盘是否已满"
                                   "（%2）")
                        .arg(QDir::toNativeSeparators(path), file.errorString()),
                    QFileInfo(path).absolutePath());
}

// A journal left beside a store: a write that was cut short, undone at the next open.
bool hasUnfinishedWrite(const QString &storePath) {
    for (const char *journal : {"-journal", "-wal"})
        if (QFileInfo(storePath + QLatin1String(journal)).size() > 0)
            return true;
    return false;
}

} // namespace

QString identifier(const QString &name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw Error(QStringLiteral("无效的表名或字段名: %1").arg(name));
    return name;
}

void requireFinite(const Database &db, double value) {
    if (std::isfinite(value))
        return;
    throw Error(QStringLiteral("计算结果超出了数字能表示的范围，没有写入任何结果：数据库中有过大的"
                               "数量、单价或金额，它已被程序以外的方式改动过。请从备份恢复数据，"
                               "或用 rental --data-dir \"%1\" check 查出所有这样的数据。")
                    .arg(QDir::toNativeSeparators(db.dataDir())),
                db.dataDir(), Error::Kind::BadValue);
}

Database::Database(const QString &dataDir, Mode mode, const Address &address)
    : m_dialect(std::make_unique<SqliteDialect>()), m_address(address),
      m_dataDir(QDir(dataDir).absolutePath()),
      m_connectionName(QStringLiteral("rental-") +
                       QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    if (address.isServer()) {
        openServer(mode);
        return;
    }
    const QFileInfo file(filePath());
    const bool existed = file.exists() || file.isSymLink();
    if (!existed && mode == Mode::Inspect)
        throw Error(QStringLiteral("数据文件夹 %1 中没有数据库文件 %2。")
                        .arg(QDir::toNativeSeparators(m_dataDir), QLatin1String(kFileName)),
                    m_dataDir, Error::Kind::Unusable);
    if (!existed)
        createStore();
    if (mode == Mode::Inspect && hasUnfinishedWrite(filePath()))
        inspectCopy();
    else
        openFile(filePath(), mode);
    if (existed)
        checkUsable(mode);
    if (mode == Mode::Open) {
        createMissingTables();
        m_dialect->prepareConnection(*this);
        makeScratchCopies();
    }
}

Database::~Database() {
    closeFile();
}

// The tables live in the schema the connection finds first, in the server's dialect; a database
// that holds none of them yet gets them, as a new store file does, one desk at a time (under a
// lock of the server's, looked at again once it is held).
void Database::openServer(Mode mode) {
    m_db = openServerConnection(m_address, m_connectionName);
    try {
        const QVariant schema = scalar(QStringLiteral("SELECT current_schema()"));
        if (schema.isNull())
            throw Error(QStringLiteral("%1 没有可用的模式（schema）：请数据库管理员检查用户的 "
                                       "search_path。")
                            .arg(described()),
                        m_dataDir, Error::Kind::Unusable);
        m_dialect = std::make_unique<PostgresDialect>(schema.toString());
        m_dialect->prepareConnection(*this);
        if (mode == Mode::Inspect)
            exec(QStringLiteral("SET default_transaction_read_only = on"));
        const auto holdsNone = [this] {
            const QStringList present = m_dialect->tableNames(*this);
            return std::none_of(schema::tables().begin(), schema::tables().end(),
                                [&](const Table &table) { return present.contains(table.name); });
        };
        if (holdsNone()) {
            if (mode == Mode::Inspect)
                throw Error(QStringLiteral("%1 中还没有本程序的数据。").arg(described()), m_dataDir,
                            Error::Kind::Unusable);
            Transaction transaction(*this, Transaction::Kind::CheckThenWrite);
            if (holdsNone())
                createMissingTables();
            transaction.commit();
        }
        checkUsable(mode);
        if (mode == Mode::Open) {
            createMissingTables();
            makeScratchCopies();
        }
    } catch (...) {
        closeFile();
        throw;
    }
}

QString Database::described() const {
    return isServer() ? QStringLiteral("服务器上的数据库 %1").arg(m_address.shown())
                      : QStringLiteral("数据库文件 %1").arg(QDir::toNativeSeparators(filePath()));
}

void Database::openFile(const QString &path, Mode mode) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(path);
    if (mode == Mode::Inspect)
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_db.open())
        fail(m_db.lastError());
}

void Database::closeFile() {
    m_failedInTransaction.clear();
    m_fileStatements.reset(); // SQLite closes no connection with statements still compiled

    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

// A folder that held a store gets no new, empty one: the user would see no data and could take
// the earlier store for lost. A store cut short (a full disk) never takes the store's name.
void Database::createStore() {
    const QStringList signs = signsOfEarlierStore(m_dataDir);
    if (!signs.isEmpty())
        throw Error(
            QStringLiteral("数据文件夹 %1 中没有数据库文件 %2，但有以前的数据库留下的 %3："
                           "可能有一次数据恢复没有完成。为免用一个空的数据库代替原来的数据，"
                           "程序没有建立新的数据库。请用 rental --data-dir \"%1\" restore "
                           "从备份恢复数据，或把 %3 移走后再试。")
                .arg(QDir::toNativeSeparators(m_dataDir), QLatin1String(kFileName),
                     signs.join(QStringLiteral("、"))),
            m_dataDir, Error::Kind::Unusable);
    const QString made = QDir(m_dataDir).filePath(QLatin1String(kNewStorePrefix) +
                                                  QUuid::createUuid().toString(QUuid::Id128));
    createOwnerOnlyFile(made);
    try {
        openFile(made, Mode::Open);
        createMissingTables();
        closeFile();
        if (!QFile::rename(made, filePath()))
            throw Error(QStringLiteral("无法把新的数据库文件命名为 %1：请检查数据文件夹能否写入")
                            .arg(QDir::toNativeSeparators(filePath())),
                        m_dataDir);
    } catch (...) {
        closeFile();
        QFile::remove(made);
        QFile::remove(made + QStringLiteral("-journal"));
        throw;
    }
}

// SQLite undoes the cut-short write at the first read of a connection that may write; a copy
// lets the check read the store as the next open will find it while the store stays as it is,
// also where it cannot be written.
void Database::inspectCopy() {
    m_inspected = std::make_unique<QTemporaryDir>();
    const QString copy = m_inspected->filePath(QLatin1String(kFileName));
    if (!m_inspected->isValid())
        throw Error(
            QStringLiteral("无法建立临时文件夹来检查数据库（%1）").arg(m_inspected->errorString()),
            m_dataDir);
    for (const char *suffix : {"", "-journal", "-wal"})
        if (QFileInfo::exists(filePath() + QLatin1String(suffix)) &&
            !QFile::copy(filePath() + QLatin1String(suffix), copy + QLatin1String(suffix)))
            throw Error(QStringLiteral("无法复制数据库文件来检查它：请检查磁盘空间"), m_dataDir);
    openFile(copy, Mode::Open);
    m_undidUnfinishedWrite = true;
}

void Database::fail(int code, const QString &detail) const {
    throw Error(m_dialect->failureText(code, detail), m_dataDir, Error::Kind::Failure, code, detail,
                m_dialect->waitingMayMend(code));
}

void Database::fail(const QSqlError &error) const {
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    const int code = m_dialect->failureCode(error, m_db.isOpen() ? m_db.driver() : nullptr);
    fail(code > 0 ? code : 0, text.trimmed());
}

// An existing file is the user's data: whatever is wrong with it is said, and nothing in it is
// created or changed. The check reads whatever it can and lists the rest.
void Database::checkUsable(Mode mode) {
    const auto refuse = [this](const QString &what) {
        throw Error(QStringLiteral("%1 %2，程序无法使用。请从备份恢复数据，或用 "
                                   "rental --data-dir \"%3\"%4 check 检查。")
                        .arg(described(), what, QDir::toNativeSeparators(m_dataDir),
                             isServer() ? QStringLiteral(" --store \"%1\"").arg(m_address.shown())
                                        : QString()),
                    m_dataDir, Error::Kind::Unusable, 0, what);
    };
    if (!isServer() && QFileInfo(filePath()).size() == 0)
        refuse(QStringLiteral("是空文件"));
    QStringList present;
    try {
        present = m_dialect->tableNames(*this);
    } catch (const Error &error) {
        refuse(QStringLiteral("不是本程序的数据库（%1）").arg(error.detail()));
    }
    if (mode == Mode::Inspect)
        return;
    QStringList missing;
    for (const Table &table : schema::tables())
        if (!schema::workTables.contains(table.name) &&
            !present.contains(table.name, Qt::CaseInsensitive))
            missing << table.name;
    if (!missing.isEmpty())
        refuse(QStringLiteral("缺少数据表 %1").arg(missing.join(QStringLiteral("、"))));
    const QStringList foreign = foreignObjects();
    if (!foreign.isEmpty())
        refuse(QStringLiteral("含有本程序以外的数据库对象 %1（它们会随程序的写入运行）")
                   .arg(foreign.join(QStringLiteral("、"))));
    for (const Table &table : schema::tables()) {
        if (!present.contains(table.name, Qt::CaseInsensitive))
            continue;
        const QStringList columns = this->columns(table.name);
        for (const Column &column : table.columns)
            if (!columns.contains(column.name, Qt::CaseInsensitive) &&
                !addedByUpgrade(table.name, column.name))
                refuse(QStringLiteral("的数据表 %1 缺少字段 %2").arg(table.name, column.name));
    }
}

QStringList Database::foreignObjects() {
    return m_dialect->foreignObjects(*this);
}

QString Database::filePath() const {
    return QDir(m_dataDir).filePath(QString::fromLatin1(kFileName));
}

QSqlQuery Database::exec(const QString &sql, const QVariantList &binds) {
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // A statement without values runs as it is: PostgreSQL prepares only queries and writes of
    // rows, not the settings, transactions and table changes the store runs.
    if (binds.isEmpty()) {
        if (!query.exec(sql))
            fail(query.lastError());
        return query;
    }
    if (!query.prepare(sql))
        fail(query.lastError());
    for (const QVariant &value : binds) {
        if (value.typeId() == QMetaType::Double)
            requireFinite(*this, value.toDouble());
        query.addBindValue(value);
    }
    if (!query.exec()) {
        // A server refuses every command of a transaction a statement failed in, the release of
        // the prepared statement included: it is released once the transaction is undone.
        if (isServer() && inTransaction())
            m_failedInTransaction << query;
        fail(query.lastError());
    }
    return query;
}

qint64 Database::insert(const QString &sql, const QVariantList &binds) {
    return m_dialect->insert(*this, sql, binds);
}

namespace {

// A value as a store file gives it: a server's day as its text yyyy-MM-dd (see dateValue), its
// null of any type as the null of no type.
QVariant asStored(const QVariant &value) {
    if (value.isNull())
        return {};
    return value.typeId() == QMetaType::QDate ? dateValue(value.toDate()) : value;
}

} // namespace

QVariant Database::scalar(const QString &sql, const QVariantList &binds) {
    QSqlQuery query = exec(sql, binds);
    return query.next() ? asStored(query.value(0)) : QVariant();
}

QList<Row> Database::rows(const QString &sql, const QVariantList &binds) {
    QSqlQuery query = exec(sql, binds);
    const int count = query.record().count();
    QList<Row> result;
    while (query.next()) {
        Row row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row << asStored(query.value(i));
        result << row;
    }
    return result;
}

void Database::execBatch(const QString &sql, const QList<QVariantList> &bindsPerRow) {
    BulkWrite write(*this, sql);
    for (const QVariantList &binds : bindsPerRow) {
        for (const QVariant &value : binds)
            write.value(value);
        write.row();
    }
}

sqlite3 *Database::fileHandle() const {
    return *static_cast<sqlite3 *const *>(m_db.driver()->handle().constData());
}

FileStatements &Database::fileStatements() {
    if (!m_fileStatements)
        m_fileStatements = std::make_unique<FileStatements>(fileHandle());
    return *m_fileStatements;
}

pg_conn *Database::serverHandle() const {
    return *static_cast<pg_conn *const *>(m_db.driver()->handle().constData());
}

void Database::readRows(const QString &sql, const QVariantList &binds,
                        const std::function<void(const StoredRow &)> &each) {
    if (isServer())
        readServerRows(*this, serverHandle(), sql, binds, each);
    else
        readFileRows(*this, fileStatements(), sql, binds, each);
}

// A transaction inside another becomes a savepoint, so a step that is all-or-nothing on its
// own stays so when a larger step includes it. One that holds the right to write takes it at
// once: another connection's such transaction waits for it, rather than read what is about to
// change.
void Database::begin(TransactionKind kind) {
    if (m_depth == 0 && kind != TransactionKind::Plain) {
        m_dialect->begin(*this, kind);
    } else if (m_depth == 0) {
        if (!m_db.transaction())
            fail(m_db.lastError());
    } else {
        exec(QStringLiteral("SAVEPOINT s%1").arg(m_depth));
        if (kind == TransactionKind::CheckThenWrite)
            m_dialect->holdWritesFromNow(*this);
    }
    ++m_depth;
}

void Database::commit() {
    Q_ASSERT(m_depth > 0);
    if (m_depth == 1) {
        if (!m_db.commit())
            fail(m_db.lastError());
    } else {
        exec(QStringLiteral("RELEASE s%1").arg(m_depth - 1));
    }
    --m_depth;
}

void Database::rollback() {
    Q_ASSERT(m_depth > 0);
    --m_depth;
    if (m_depth == 0) {
        if (!m_db.rollback())
            fail(m_db.lastError());
    } else {
        exec(QStringLiteral("ROLLBACK TO s%1").arg(m_depth));
        exec(QStringLiteral("RELEASE s%1").arg(m_depth));
    }
    m_failedInTransaction.clear();
}

void Database::emptyTable(const QString &table) {
    m_dialect->emptyTable(*this, table);
}

QStringList Database::columns(const QString &table) {
    return m_dialect->columns(*this, table);
}

// A column of the schema gets its width where the store keeps widths.
void Database::addColumn(const QString &table, const QString &column, ColumnType type) {
    Column added{column, type, schema::textWidth(table, column)};
    exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
             .arg(m_dialect->storedTable(table), identifier(column), m_dialect->columnType(added)));
    if (schema::workTables.contains(table))
        m_dialect->makeScratchCopy(*this, table);
}

void Database::pack() {
    m_dialect->pack(*this);
}

void Database::rebuildAs(const QString &target, const QString &source) {
    Transaction transaction(*this);
    m_dialect->rebuildAs(*this, target, source);
    if (schema::workTables.contains(target))
        m_dialect->makeScratchCopy(*this, target);
    transaction.commit();
}

void Database::makeScratchCopies() {
    Transaction transaction(*this);
    for (const QString &table : schema::workTables)
        m_dialect->makeScratchCopy(*this, table);
    transaction.commit();
}

QStringList Database::damage() {
    return m_dialect->damage(*this);
}

QString Database::foreignEncoding() {
    return m_dialect->foreignEncoding(*this);
}

bool Database::hasTable(const QString &table) {
    return m_dialect->tableNames(*this).contains(table, Qt::CaseInsensitive);
}

void Database::createMissingTables() {
    Transaction transaction(*this);
    for (const Table &table : schema::tables()) {
        if (hasTable(table.name))
            continue;
        exec(m_dialect->createTable(table));
        for (const Index &index : schema::indexes())
            if (index.table == table.name)
                exec(schema::createIndexSql(index));
        insertDefaults(*this, table.name);
    }
    transaction.commit();
}

QString dateText(const QDate &date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QVariant dateValue(const QDate &date) {
    return date.isValid() ? QVariant(dateText(date)) : QVariant();
}

QDate toDate(const QVariant &value) {
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return QDate::fromString(value.toString().trimmed().left(10), Qt::ISODate);
}

double toNumber(const QVariant &value) {
    return value.isNull() ? 0.0 : value.toDouble();
}

namespace {

// A second connection of its own to a store file, closed when it goes out of scope. It waits for
// a reader of another program as long as the program's own connections do.
class FileConnection {
  public:
    FileConnection(const QString &file, int flags) {
        const int opened = sqlite3_open_v2(file.toUtf8().constData(), &m_handle, flags, nullptr);
        if (opened != SQLITE_OK) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(m_handle));
            sqlite3_close(m_handle);
            throw Error(sqliteFailureText(opened, message), {}, Error::Kind::Failure, opened,
                        message);
        }
        sqlite3_busy_timeout(m_handle, kBusyTimeout);
    }
    ~FileConnection() { sqlite3_close(m_handle); }
    FileConnection(const FileConnection &) = delete;
    FileConnection &operator=(const FileConnection &) = delete;
    sqlite3 *handle() const { return m_handle; }

  private:
    static constexpr int kBusyTimeout = 5000; // Qt's default for its connections
    sqlite3 *m_handle = nullptr;
};

[[noreturn]] void failWith(int code) {
    const QString text = QString::fromUtf8(sqlite3_errstr(code));
    throw Error(sqliteFailureText(code, text), {}, Error::Kind::Failure, code, text);
}

// Copies every page of one store into another in a single write transaction of the
// destination, so the destination holds either all of the source or what it held before.
void copyStore(sqlite3 *destination, sqlite3 *source) {
    sqlite3_backup *backup = sqlite3_backup_init(destination, "main", source, "main");
    if (!backup)
        failWith(sqlite3_errcode(destination));
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        failWith(stepped);
    if (finished != SQLITE_OK)
        failWith(finished);
}

} // namespace

// SQLite refuses the copy while this connection has a transaction open, so it cannot mix with
// writes that may still be undone. A server's tables are copied into a new store file, made
// beside the snapshot's place, from one moment of the server.
void Database::writeSnapshot(const QString &file) {
    if (inTransaction())
        throw Error(QStringLiteral("还有没写完的数据，不能复制数据库"), m_dataDir);
    QFile::remove(file);
    if (!isServer()) {
        createOwnerOnlyFile(file);
        const FileConnection snapshot(file, SQLITE_OPEN_READWRITE);
        copyStore(snapshot.handle(), fileHandle());
        return;
    }
    QTemporaryDir work(QFileInfo(file).absoluteDir().filePath(QStringLiteral(".snapshot-XXXXXX")));
    if (!work.isValid())
        throw Error(
            QStringLiteral("无法在 %1 建立数据库的副本（%2）")
                .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()), work.errorString()),
            m_dataDir);
    {
        Database copy(work.path());
        Transaction writing(copy);
        Transaction reading(*this, Transaction::Kind::Snapshot);
        copyTables(*this, copy);
        reading.commit();
        writing.commit();
    }
    if (!QFile::rename(QDir(work.path()).filePath(QLatin1String(kFileName)), file))
        throw Error(QStringLiteral("无法写入数据库的副本 %1").arg(QDir::toNativeSeparators(file)),
                    m_dataDir);
}

std::unique_ptr<RowWriter> Database::writer(const QString &sql) {
    return isServer() ? serverStatementWriter(*this, serverHandle(), sql)
                      : fileStatementWriter(*this, fileStatements(), sql);
}

std::unique_ptr<RowWriter> Database::appender(const QString &table, const QStringList &columns,
                                              qsizetype rows) {
    return isServer() ? serverAppendingWriter(*this, serverHandle(), table, columns, rows)
                      : fileAppendingWriter(*this, fileStatements(), table, columns, rows);
}

void copyStoreContent(const QString &source, const QString &target) {
    const FileConnection from(source, SQLITE_OPEN_READONLY);
    const FileConnection to(target, SQLITE_OPEN_READWRITE);
    copyStore(to.handle(), from.handle());
}

} // namespace store
