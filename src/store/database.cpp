#include "store/database.h"

#include "store/defaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>
#include <memory>
#include <sqlite3.h>

namespace store {
namespace {

QString describe(const QSqlError &error) {
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.trimmed();
}

// Created before SQLite opens it, so the store (and the journal SQLite gives the same mode)
// is never readable by other users of the machine, not even for a moment.
void createOwnerOnlyFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw Error(file.errorString(), QFileInfo(path).absolutePath());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

QString identifier(const QString &name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw Error(QStringLiteral("无效的表名或字段名: %1").arg(name));
    return name;
}

Database::Database(const QString &dataDir, Mode mode)
    : m_dataDir(QDir(dataDir).absolutePath()),
      m_connectionName(QStringLiteral("rental-") +
                       QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    const bool existed = QFileInfo::exists(filePath());
    if (!existed && mode == Mode::Inspect)
        throw Error(QStringLiteral("数据文件夹 %1 中没有数据库文件 %2。")
                        .arg(QDir::toNativeSeparators(m_dataDir), QLatin1String(kFileName)),
                    m_dataDir, Error::Kind::Unusable);
    if (!existed)
        createOwnerOnlyFile(filePath());
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(filePath());
    if (mode == Mode::Inspect)
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_db.open())
        fail(describe(m_db.lastError()));
    if (existed)
        checkUsable(mode == Mode::Open);
    if (mode == Mode::Open) {
        createMissingTables();
        exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
        makeScratchCopies();
    }
}

Database::~Database() {
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void Database::fail(const QString &sqliteText) const {
    throw Error(sqliteText, m_dataDir);
}

// An existing file is the user's data: whatever is wrong with it is said, and nothing in it is
// created or changed.
void Database::checkUsable(bool needsEveryTable) {
    const auto refuse = [this](const QString &what) {
        throw Error(QStringLiteral("数据库文件 %1 %2，程序无法使用。请从备份恢复数据，或用 "
                                   "rental --data-dir \"%3\" check 检查。")
                        .arg(QDir::toNativeSeparators(filePath()), what,
                             QDir::toNativeSeparators(m_dataDir)),
                    m_dataDir, Error::Kind::Unusable);
    };
    if (QFileInfo(filePath()).size() == 0)
        refuse(QStringLiteral("是空文件"));
    QStringList present;
    try {
        for (const Row &row :
             rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
            present << row.value(0).toString();
    } catch (const Error &error) {
        refuse(QStringLiteral("不是本程序的数据库（%1）").arg(error.message()));
    }
    QStringList missing;
    for (const Table &table : needsEveryTable ? schema::tables() : QList<Table>{})
        if (!schema::workTables.contains(table.name) &&
            !present.contains(table.name, Qt::CaseInsensitive))
            missing << table.name;
    if (!missing.isEmpty())
        refuse(QStringLiteral("缺少数据表 %1").arg(missing.join(QStringLiteral("、"))));
}
QString Database::filePath() const {
    return QDir(m_dataDir).filePath(QString::fromLatin1(kFileName));
}

QSqlQuery Database::exec(const QString &sql, const QVariantList &binds) {
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(describe(query.lastError()));
    for (const QVariant &value : binds)
        query.addBindValue(value);
    if (!query.exec())
        fail(describe(query.lastError()));
    return query;
}

QVariant Database::scalar(const QString &sql, const QVariantList &binds) {
    QSqlQuery query = exec(sql, binds);
    return query.next() ? query.value(0) : QVariant();
}

QList<Row> Database::rows(const QString &sql, const QVariantList &binds) {
    QSqlQuery query = exec(sql, binds);
    const int count = query.record().count();
    QList<Row> result;
    while (query.next()) {
        Row row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row << query.value(i);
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

sqlite3 *Database::handle() {
    return *static_cast<sqlite3 *const *>(m_db.driver()->handle().constData());
}

void Database::readRows(const QString &sql, const QVariantList &binds,
                        const std::function<void(const StoredRow &)> &each) {
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle(), text.constData(), int(text.size()), &statement, nullptr) !=
        SQLITE_OK)
        fail(QString::fromUtf8(sqlite3_errmsg(handle())));
    // Finalised however the read ends, also when `each` refuses a value by throwing.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> owned(statement, sqlite3_finalize);
    QList<QByteArray> texts; // kept alive until the read is done
    for (int i = 0; i < binds.size(); ++i) {
        const QVariant &value = binds[i];
        int bound = SQLITE_OK;
        if (value.isNull()) {
            bound = sqlite3_bind_null(statement, i + 1);
        } else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
                   value.typeId() == QMetaType::LongLong) {
            bound = sqlite3_bind_double(statement, i + 1, value.toDouble());
        } else {
            texts << value.toString().toUtf8();
            bound = sqlite3_bind_text(statement, i + 1, texts.last().constData(),
                                      int(texts.last().size()), SQLITE_STATIC);
        }
        if (bound != SQLITE_OK)
            fail(QString::fromUtf8(sqlite3_errmsg(handle())));
    }
    const StoredRow row(statement);
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(statement)) == SQLITE_ROW)
        each(row);
    if (stepped != SQLITE_DONE)
        fail(QString::fromUtf8(sqlite3_errmsg(handle())));
}

// A transaction inside another becomes a savepoint, so a step that is all-or-nothing on its
// own stays so when a larger step includes it.
void Database::begin() {
    if (m_depth == 0) {
        if (!m_db.transaction())
            fail(describe(m_db.lastError()));
    } else {
        exec(QStringLiteral("SAVEPOINT s%1").arg(m_depth));
    }
    ++m_depth;
}

void Database::commit() {
    Q_ASSERT(m_depth > 0);
    if (m_depth == 1) {
        if (!m_db.commit())
            fail(describe(m_db.lastError()));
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
            fail(describe(m_db.lastError()));
    } else {
        exec(QStringLiteral("ROLLBACK TO s%1").arg(m_depth));
        exec(QStringLiteral("RELEASE s%1").arg(m_depth));
    }
}

void Database::emptyTable(const QString &table) {
    exec(QStringLiteral("DELETE FROM ") + identifier(table));
}

QStringList Database::columns(const QString &table) {
    QSqlQuery query = exec(QStringLiteral("SELECT * FROM main.") + identifier(table) +
                           QStringLiteral(" WHERE 1=0"));
    const QSqlRecord record = query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

void Database::addColumn(const QString &table, const QString &column, ColumnType type) {
    exec(QStringLiteral("ALTER TABLE main.%1 ADD COLUMN %2 %3")
             .arg(identifier(table), identifier(column), schema::sqlType(type)));
    if (schema::workTables.contains(table))
        makeScratchCopy(table);
}

void Database::pack() {
    exec(QStringLiteral("VACUUM"));
}

// Each column of a stored table with its declared type, as a CREATE TABLE lists them.
QStringList Database::columnDefinitions(const QString &table) {
    QStringList definitions;
    for (const Row &info :
         rows(QStringLiteral("PRAGMA main.table_info(") + identifier(table) + QLatin1Char(')')))
        definitions << identifier(info[1].toString()) + QLatin1Char(' ') + info[2].toString();
    if (definitions.isEmpty())
        throw Error(QStringLiteral("表 %1 不存在").arg(table));
    return definitions;
}

void Database::rebuildAs(const QString &target, const QString &source) {
    const QStringList definitions = columnDefinitions(source);
    Transaction transaction(*this);
    exec(QStringLiteral("DROP TABLE IF EXISTS main.") + identifier(target));
    exec(QStringLiteral("CREATE TABLE main.%1 (%2)")
             .arg(target, definitions.join(QStringLiteral(", "))));
    if (schema::workTables.contains(target))
        makeScratchCopy(target);
    transaction.commit();
}

void Database::makeScratchCopy(const QString &workTable) {
    const QStringList definitions = columnDefinitions(workTable);
    Transaction transaction(*this);
    exec(QStringLiteral("DROP TABLE IF EXISTS temp.") + identifier(workTable));
    exec(QStringLiteral("CREATE TEMP TABLE %1 (%2)")
             .arg(workTable, definitions.join(QStringLiteral(", "))));
    transaction.commit();
}

void Database::makeScratchCopies() {
    Transaction transaction(*this);
    for (const QString &table : schema::workTables)
        makeScratchCopy(table);
    transaction.commit();
}

bool Database::hasTable(const QString &table) {
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=? "
                                 "COLLATE NOCASE"),
                  {table})
               .toInt() > 0;
}

void Database::createMissingTables() {
    Transaction transaction(*this);
    for (const Table &table : schema::tables()) {
        if (hasTable(table.name))
            continue;
        QStringList definitions;
        for (const Column &column : table.columns)
            definitions << column.name + QLatin1Char(' ') + schema::sqlType(column.type);
        exec(QStringLiteral("CREATE TABLE %1 (%2)")
                 .arg(table.name, definitions.join(QStringLiteral(", "))));
        for (const Index &index : schema::indexes())
            if (index.table == table.name)
                exec(schema::createIndexSql(index));
        insertDefaults(*this, table.name);
    }
    transaction.commit();
}

QVariant dateValue(const QDate &date) {
    return date.isValid() ? QVariant(date.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
}

QDate toDate(const QVariant &value) {
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

double toNumber(const QVariant &value) {
    return value.isNull() ? 0.0 : value.toDouble();
}

namespace {

sqlite3 *nativeHandle(QSqlDatabase &db) {
    return *static_cast<sqlite3 *const *>(db.driver()->handle().constData());
}

// A second connection of its own to a store file, closed when it goes out of scope.
class FileConnection {
  public:
    FileConnection(const QString &file, int flags) {
        const int opened = sqlite3_open_v2(file.toUtf8().constData(), &m_handle, flags, nullptr);
        if (opened != SQLITE_OK) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(m_handle));
            sqlite3_close(m_handle);
            throw Error(message);
        }
    }
    ~FileConnection() { sqlite3_close(m_handle); }
    FileConnection(const FileConnection &) = delete;
    FileConnection &operator=(const FileConnection &) = delete;
    sqlite3 *handle() const { return m_handle; }

    // The first column of every row of a statement without parameters.
    QStringList texts(const char *sql) const {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_handle, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw Error(QString::fromUtf8(sqlite3_errmsg(m_handle)));
        QStringList result;
        int stepped = SQLITE_ROW;
        while ((stepped = sqlite3_step(statement)) == SQLITE_ROW)
            result << QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        if (stepped != SQLITE_DONE)
            throw Error(QString::fromUtf8(sqlite3_errmsg(m_handle)));
        return result;
    }

  private:
    sqlite3 *m_handle = nullptr;
};

// Copies every page of one store into another in a single write transaction of the
// destination, so the destination holds either all of the source or what it held before.
void copyStore(sqlite3 *destination, sqlite3 *source) {
    sqlite3_backup *backup = sqlite3_backup_init(destination, "main", source, "main");
    if (!backup)
        throw Error(QString::fromUtf8(sqlite3_errmsg(destination)));
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        throw Error(QString::fromUtf8(sqlite3_errstr(stepped)));
    if (finished != SQLITE_OK)
        throw Error(QString::fromUtf8(sqlite3_errstr(finished)));
}

void requireIntactStore(const FileConnection &store) {
    const QStringList problems = store.texts("PRAGMA integrity_check");
    if (problems != QStringList{QStringLiteral("ok")})
        throw Error(QStringLiteral("数据库文件已损坏: %1").arg(problems.value(0)));
    const QStringList present = store.texts("SELECT name FROM sqlite_master WHERE type='table'");
    for (const Table &table : schema::tables())
        if (!present.contains(table.name, Qt::CaseInsensitive))
            throw Error(QStringLiteral("数据库文件中没有表 %1").arg(table.name));
}

} // namespace

// SQLite refuses either copy while this connection has a transaction open, so neither can mix
// with writes that may still be undone.
void Database::writeSnapshot(const QString &file) {
    QFile::remove(file);
    const FileConnection snapshot(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    copyStore(snapshot.handle(), nativeHandle(m_db));
}

void Database::replaceContentFrom(const QString &source) {
    const FileConnection replacement(source, SQLITE_OPEN_READONLY);
    requireIntactStore(replacement);
    copyStore(nativeHandle(m_db), replacement.handle());
    makeScratchCopies(); // the stored work tables may now have other columns
}

} // namespace store
