#include "store/sqlitedialect.h"

#include "store/database.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlite3.h>

namespace store {
namespace {

// The largest finite double as SQL: SQLite reads a larger literal, and an overflowed sum, as
// infinity.
const QString kLargestDouble = QStringLiteral("1.7976931348623157e308");

const char *kindName(const QString &type, const QString &sql) {
    if (type == QLatin1String("trigger"))
        return "触发器";
    if (type == QLatin1String("view"))
        return "视图";
    if (type == QLatin1String("index"))
        return "索引";
    if (sql.simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
        return "虚拟表";
    return "数据表";
}

} // namespace

QString sqliteFailureText(int code, const QString &sqliteText) {
    QString what;
    switch (code & 0xff) {
    case SQLITE_READONLY:
        what =
            QStringLiteral("数据库文件是只读的，不能写入：请检查数据文件夹和数据库文件的写入权限");
        break;
    case SQLITE_FULL:
        what = QStringLiteral("磁盘已满，数据库写不下：请腾出磁盘空间后再试");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        what = QStringLiteral("数据库正被另一个程序使用：请稍后再试");
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        what = QStringLiteral("数据库文件已损坏：请从备份恢复数据");
        break;
    case SQLITE_IOERR:
        what = QStringLiteral("读写数据库文件时出错，磁盘可能已满或有故障：请检查磁盘后再试");
        break;
    case SQLITE_CANTOPEN:
        what = QStringLiteral("无法打开数据库文件：请检查数据文件夹是否存在、能否写入");
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        what = QStringLiteral("没有使用数据库文件的权限：请检查文件的权限");
        break;
    case SQLITE_NOMEM:
        what = QStringLiteral("内存不足：请关闭其它程序后再试");
        break;
    default:
        what = QStringLiteral("数据库执行语句出错");
        break;
    }
    return sqliteText.isEmpty() ? what : QStringLiteral("%1（%2）").arg(what, sqliteText);
}

QString SqliteDialect::rowKey() const {
    return QStringLiteral("rowid");
}

// LIKE ignores the letter case of Latin letters.
QString SqliteDialect::likeIgnoringCase() const {
    return QStringLiteral("LIKE");
}

QString SqliteDialect::jsonArrayTexts() const {
    return QStringLiteral("SELECT value FROM json_each(?)");
}

// SQLite keeps any value in any column: a number column may hold text, a date column anything.
QString SqliteDialect::notNumber(const QString &column) const {
    return QStringLiteral("(typeof(%1) NOT IN ('integer', 'real', 'null') OR abs(%1) > %2)")
        .arg(identifier(column), kLargestDouble);
}

QString SqliteDialect::numberAbove(const QString &column, double limit) const {
    return QStringLiteral("(typeof(%1) IN ('integer', 'real') AND abs(%1) > %2 AND abs(%1) <= %3)")
        .arg(identifier(column))
        .arg(limit, 0, 'g', 17)
        .arg(kLargestDouble);
}

// julianday reads more than yyyy-MM-dd and moves an impossible day on to a real one: the day it
// reads must be written back as the very text stored.
QString SqliteDialect::notDate(const QString &column, int firstYear, int lastYear) const {
    return QStringLiteral("(typeof(%1) <> 'text' OR length(%1) <> 10"
                          " OR date(julianday(%1)) IS NOT %1"
                          " OR %1 < '%2-01-01' OR %1 > '%3-12-31')")
        .arg(identifier(column))
        .arg(firstYear)
        .arg(lastYear);
}

QString SqliteDialect::noNumber(const QString &column) const {
    return QStringLiteral("(%1 IS NULL OR trim(%1) = '')").arg(identifier(column));
}

QString SqliteDialect::columnType(const Column &column) const {
    switch (column.type) {
    case ColumnType::Text:
        return QStringLiteral("TEXT");
    case ColumnType::Float:
        return QStringLiteral("REAL");
    case ColumnType::Date:
        return QStringLiteral("TEXT"); // yyyy-MM-dd, so text order is date order
    case ColumnType::SmallInt:
        return QStringLiteral("INTEGER");
    }
    return {};
}

QString SqliteDialect::createTable(const Table &table) const {
    QStringList definitions;
    for (const Column &column : table.columns)
        definitions << column.name + QLatin1Char(' ') + columnType(column);
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(table.name, definitions.join(QStringLiteral(", ")));
}

QStringList SqliteDialect::columns(Database &db, const QString &table) const {
    const QSqlRecord record =
        db.exec(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(storedTable(table))).record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

// The new table is made from the stored one by SQLite itself: its columns' names are taken as
// they are, whatever they hold, and their types from the stored columns.
void SqliteDialect::rebuildAs(Database &db, const QString &target, const QString &source) const {
    db.exec(QStringLiteral("DROP TABLE IF EXISTS ") + storedTable(target));
    db.exec(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2 WHERE 0")
                .arg(storedTable(target), storedTable(source)));
}

void SqliteDialect::emptyTable(Database &db, const QString &table) const {
    db.exec(QStringLiteral("DELETE FROM ") + identifier(table));
}

QString SqliteDialect::storedTable(const QString &table) const {
    return QStringLiteral("main.") + identifier(table);
}

// The copy lives in the connection's temporary schema, which a bare name reaches first; kept in
// memory (prepareConnection), its rows are neither journaled nor synced.
void SqliteDialect::makeScratchCopy(Database &db, const QString &workTable) const {
    Transaction transaction(db);
    db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.") + identifier(workTable));
    db.exec(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT * FROM main.%1 WHERE 0")
                .arg(identifier(workTable)));
    transaction.commit();
}

void SqliteDialect::prepareConnection(Database &db) const {
    db.exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
}

// A writer takes SQLite's write lock at once; a reader's first read takes a shared lock that
// keeps the file as it is until the end.
void SqliteDialect::begin(Database &db, TransactionKind kind) const {
    db.exec(kind == TransactionKind::CheckThenWrite ? QStringLiteral("BEGIN IMMEDIATE")
                                                    : QStringLiteral("BEGIN"));
}

// SQLite takes its write lock at the transaction's first write; a transaction cannot ask for it
// before.
void SqliteDialect::holdWritesFromNow(Database &) const {}

qint64 SqliteDialect::insert(Database &db, const QString &sql, const QVariantList &binds) const {
    return db.exec(sql, binds).lastInsertId().toLongLong();
}

QStringList SqliteDialect::tableNames(Database &db) const {
    QStringList names;
    for (const Row &row :
         db.rows(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table'")))
        names << row.value(0).toString();
    return names;
}

bool SqliteDialect::hasIndex(Database &db, const QString &name) const {
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM main.sqlite_master WHERE type = "
                               "'index' AND name = ?)"),
                {name})
        .toBool();
}

QStringList SqliteDialect::foreignObjects(Database &db) const {
    QStringList foreign;
    for (const Row &row : db.rows(QStringLiteral(
             "SELECT type, name, tbl_name, sql FROM main.sqlite_master ORDER BY rowid"))) {
        const QString type = row[0].toString();
        const QString name = row[1].toString();
        const QString sql = row[3].toString();
        if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue; // SQLite's own
        const bool ownTable = schema::table(row[2].toString()) != nullptr;
        if (type == QLatin1String("index") && ownTable)
            continue;
        if (type == QLatin1String("table") && ownTable &&
            sql.simplified().startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive))
            continue;
        foreign << QString::fromUtf8(kindName(type, sql)) + u' ' + name;
    }
    return foreign;
}

QStringList SqliteDialect::damage(Database &db) const {
    QStringList found;
    for (const Row &row : db.rows(QStringLiteral("PRAGMA integrity_check")))
        found << row.value(0).toString();
    return found == QStringList{QStringLiteral("ok")} ? QStringList() : found;
}

// The program's connections are UTF-8: one given a store of another encoding fails.
QString SqliteDialect::foreignEncoding(Database &db) const {
    const QString encoding = db.scalar(QStringLiteral("PRAGMA encoding")).toString();
    return encoding == QLatin1String("UTF-8") ? QString() : encoding;
}

void SqliteDialect::pack(Database &db) const {
    db.exec(QStringLiteral("VACUUM"));
}

// Qt passes no code with a failed commit: the connection still has it.
int SqliteDialect::failureCode(const QSqlError &error, const QSqlDriver *driver) const {
    bool known = false;
    const int code = error.nativeErrorCode().toInt(&known);
    if (known && code > 0)
        return code;
    if (!driver || !driver->isOpen())
        return 0;
    return sqlite3_errcode(*static_cast<sqlite3 *const *>(driver->handle().constData()));
}

QString SqliteDialect::failureText(int code, const QString &detail) const {
    return sqliteFailureText(code, detail);
}

bool SqliteDialect::waitingMayMend(int code) const {
    switch (code & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_NOMEM:
        return false;
    default:
        return true;
    }
}

} // namespace store
