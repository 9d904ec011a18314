#include "store/postgresdialect.h"

#include "store/database.h"

#include <QSqlDriver>
#include <QSqlError>
#include <libpq-fe.h>

namespace store {
namespace {

QString quotedName(const QString &name) {
    QString text = name;
    text.replace(u'"', QLatin1String("\"\""));
    return u'"' + text + u'"';
}

const char *kindName(const QString &kind) {
    if (kind == QLatin1String("trigger"))
        return "触发器";
    if (kind == QLatin1String("rule"))
        return "规则";
    if (kind == QLatin1String("view"))
        return "视图";
    if (kind == QLatin1String("foreign"))
        return "外部表";
    return "数据表";
}

// Check-then-write transactions of every desk take this one lock of the server's, so that they
// run one after another, as SQLite's writers do.
constexpr qint64 kCheckThenWriteLock = 0x72656e74616c; // "rental"

} // namespace

QString PostgresDialect::rowKey() const {
    return QString::fromLatin1(schema::kServerRowKey);
}

QString PostgresDialect::likeIgnoringCase() const {
    return QStringLiteral("ILIKE");
}

QString PostgresDialect::jsonArrayTexts() const {
    return QStringLiteral("SELECT json_array_elements_text(CAST(? AS json))");
}

// A number column holds numbers only; what it may still hold that no sum can take is NaN and
// the infinities (PostgreSQL counts NaN equal to itself and above every number).
QString PostgresDialect::notNumber(const QString &column) const {
    return QStringLiteral("(%1 = 'NaN'::float8 OR abs(%1) = 'Infinity'::float8)")
        .arg(identifier(column));
}

QString PostgresDialect::numberAbove(const QString &column, double limit) const {
    return QStringLiteral("(abs(%1) > %2 AND abs(%1) < 'Infinity'::float8)")
        .arg(identifier(column))
        .arg(limit, 0, 'g', 17);
}

// A date column holds days only, and its infinities lie beyond every year.
QString PostgresDialect::notDate(const QString &column, int firstYear, int lastYear) const {
    return QStringLiteral("(%1 IS NULL OR %1 < DATE '%2-01-01' OR %1 > DATE '%3-12-31')")
        .arg(identifier(column))
        .arg(firstYear, 4, 10, QLatin1Char('0'))
        .arg(lastYear, 4, 10, QLatin1Char('0'));
}

QString PostgresDialect::noNumber(const QString &column) const {
    return QStringLiteral("(%1 IS NULL)").arg(identifier(column));
}

QString PostgresDialect::columnType(const Column &column) const {
    return schema::serverColumnType(column);
}

QString PostgresDialect::createTable(const Table &table) const {
    return schema::createServerTableSql(table);
}

// The catalogue names columns in lower case, as the server folds unquoted names: they are given
// the schema's names (Dbegin, Dend) back.
QStringList PostgresDialect::columns(Database &db, const QString &table) const {
    const QStringList known = schema::columnNames(table);
    QStringList names;
    for (const Row &row : db.rows(
             QStringLiteral("SELECT a.attname FROM pg_catalog.pg_attribute a JOIN "
                            "pg_catalog.pg_class c ON c.oid = a.attrelid JOIN "
                            "pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = "
                            "? AND c.relname = ? AND a.attnum > 0 AND NOT a.attisdropped "
                            "ORDER BY a.attnum"),
             {m_schema, table.toLower()})) {
        const QString name = row.value(0).toString();
        if (name == QLatin1String(schema::kServerRowKey))
            continue;
        const auto same = std::find_if(known.begin(), known.end(), [&](const QString &column) {
            return column.compare(name, Qt::CaseInsensitive) == 0;
        });
        names << (same == known.end() ? name : *same);
    }
    return names;
}

// The new table takes the stored one's columns with their types and its own identity column; a
// target already shaped as the source stays, so that desks starting up do not remake a table
// another desk's start has just made.
void PostgresDialect::rebuildAs(Database &db, const QString &target, const QString &source) const {
    if (tableNames(db).contains(target) && columns(db, target) == columns(db, source))
        return;
    db.exec(QStringLiteral("DROP TABLE IF EXISTS ") + storedTable(target));
    db.exec(QStringLiteral("CREATE TABLE %1 (LIKE %2 INCLUDING IDENTITY INCLUDING INDEXES)")
                .arg(storedTable(target), storedTable(source)));
}

// A work table's copy is emptied before every computation; deleting its rows would leave them
// for a vacuum that never visits a temporary table, and the copy would grow with every run.
void PostgresDialect::emptyTable(Database &db, const QString &table) const {
    db.exec((schema::workTables.contains(table) ? QStringLiteral("TRUNCATE ")
                                                : QStringLiteral("DELETE FROM ")) +
            identifier(table));
}

QString PostgresDialect::storedTable(const QString &table) const {
    return quotedName(m_schema) + u'.' + identifier(table);
}

// A temporary table lives as long as the connection and only this connection sees it; its own
// identity column keeps the order its rows are written in.
void PostgresDialect::makeScratchCopy(Database &db, const QString &workTable) const {
    Transaction transaction(db);
    db.exec(QStringLiteral("DROP TABLE IF EXISTS pg_temp.") + identifier(workTable));
    db.exec(QStringLiteral("CREATE TEMP TABLE %1 (LIKE %2 INCLUDING IDENTITY)")
                .arg(identifier(workTable), storedTable(workTable)));
    transaction.commit();
}

void PostgresDialect::prepareConnection(Database &db) const {
    db.exec(QStringLiteral("SET client_min_messages = warning"));
}

// Check-then-write transactions take one lock of the server's at their start and run one after
// another; every statement of theirs then sees what the one before committed. A snapshot reads
// the store of one moment.
void PostgresDialect::begin(Database &db, TransactionKind kind) const {
    if (kind == TransactionKind::Snapshot) {
        db.exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
        return;
    }
    db.exec(QStringLiteral("BEGIN"));
    if (kind == TransactionKind::CheckThenWrite)
        holdWritesFromNow(db);
}

// The lock is held to the end of the whole transaction.
void PostgresDialect::holdWritesFromNow(Database &db) const {
    db.exec(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kCheckThenWriteLock});
}

qint64 PostgresDialect::insert(Database &db, const QString &sql, const QVariantList &binds) const {
    return db.scalar(sql + QStringLiteral(" RETURNING ") + rowKey(), binds).toLongLong();
}

QStringList PostgresDialect::tableNames(Database &db) const {
    QStringList names;
    for (const Row &row :
         db.rows(QStringLiteral(
                     "SELECT c.relname FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n "
                     "ON n.oid = c.relnamespace WHERE n.nspname = ? AND c.relkind IN ('r', 'p')"),
                 {m_schema}))
        names << row.value(0).toString();
    return names;
}

bool PostgresDialect::hasIndex(Database &db, const QString &name) const {
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_class c JOIN "
                               "pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE "
                               "n.nspname = ? AND c.relkind = 'i' AND c.relname = ?)"),
                {m_schema, name})
        .toBool();
}

// Triggers and rules run with the program's writes; views, foreign tables and tables of
// someone else's share the program's names.
QStringList PostgresDialect::foreignObjects(Database &db) const {
    QStringList foreign;
    for (const Row &row : db.rows(
             QStringLiteral(
                 "SELECT CASE c.relkind WHEN 'v' THEN 'view' WHEN 'm' THEN 'view' "
                 "WHEN 'f' THEN 'foreign' ELSE 'table' END, c.relname, c.relname "
                 "FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n "
                 "ON n.oid = c.relnamespace WHERE n.nspname = ? AND c.relkind IN ('r', 'p', 'v', "
                 "'m', 'f') "
                 "UNION ALL SELECT 'trigger', t.tgname, '' FROM pg_catalog.pg_trigger t "
                 "JOIN pg_catalog.pg_class c ON c.oid = t.tgrelid JOIN pg_catalog.pg_namespace n "
                 "ON n.oid = c.relnamespace WHERE n.nspname = ? AND NOT t.tgisinternal "
                 "UNION ALL SELECT 'rule', r.rulename, '' FROM pg_catalog.pg_rewrite r "
                 "JOIN pg_catalog.pg_class c ON c.oid = r.ev_class JOIN pg_catalog.pg_namespace n "
                 "ON n.oid = c.relnamespace WHERE n.nspname = ? AND r.rulename <> '_RETURN' "
                 "ORDER BY 1, 2"),
             {m_schema, m_schema, m_schema})) {
        const QString kind = row[0].toString();
        if (kind == QLatin1String("table") && schema::table(row[2].toString()))
            continue;
        foreign << QString::fromUtf8(kindName(kind)) + u' ' + row[1].toString();
    }
    return foreign;
}

// The server keeps its own files whole (write-ahead log, page checksums where its administrator
// turned them on); there is no check of them for a client to run.
QStringList PostgresDialect::damage(Database &) const {
    return {};
}

// The server turns every encoding into the connection's UTF-8, except SQL_ASCII, which keeps
// bytes as they came.
QString PostgresDialect::foreignEncoding(Database &db) const {
    const QString encoding = db.scalar(QStringLiteral("SHOW server_encoding")).toString();
    return encoding == QLatin1String("SQL_ASCII") ? encoding : QString();
}

// The space of deleted rows is reused from then on; the statistics the planner reads are
// brought up to date. Other desks go on working meanwhile.
void PostgresDialect::pack(Database &db) const {
    for (const Table &table : schema::tables())
        db.exec(QStringLiteral("VACUUM (ANALYZE) ") + storedTable(table.name));
}

int PostgresDialect::failureCode(const QSqlError &error, const QSqlDriver *driver) const {
    if (const int code = codeOf(error.nativeErrorCode()))
        return code;
    // A connection that broke gives no SQLSTATE of its own.
    const QVariant handle = driver->handle();
    const auto *connection = static_cast<PGconn *const *>(handle.constData());
    if (connection && *connection && PQstatus(*connection) == CONNECTION_BAD)
        return codeOf(QStringLiteral("08006"));
    return 0;
}

QString PostgresDialect::failureText(int code, const QString &detail) const {
    const QString state = sqlStateOf(code);
    QString what;
    if (state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") ||
        state == QLatin1String("57P02"))
        what = QStringLiteral("与数据库服务器的连接断了：请检查网络和服务器，然后重新启动程序");
    else if (state == QLatin1String("40001") || state == QLatin1String("40P01"))
        what = QStringLiteral("另一台电脑正在同时修改同样的数据，这次没有写入：请再试一次");
    else if (state == QLatin1String("55P03") || state == QLatin1String("55006") ||
             state == QLatin1String("57014") || state == QLatin1String("53300") ||
             state == QLatin1String("57P03"))
        what = QStringLiteral("数据库服务器正忙：请稍后再试");
    else if (state == QLatin1String("53100"))
        what = QStringLiteral("数据库服务器的磁盘已满：请数据库管理员腾出磁盘空间后再试");
    else if (state.startsWith(QLatin1String("53")))
        what = QStringLiteral("数据库服务器的资源不足：请稍后再试，或请数据库管理员检查服务器");
    else if (state == QLatin1String("42501") || state.startsWith(QLatin1String("28")))
        what = QStringLiteral("没有使用数据库服务器上这些数据的权限：请数据库管理员检查用户的权限");
    else if (state == QLatin1String("25006"))
        what =
            QStringLiteral("数据库服务器只允许读取数据（它可能是一台备用服务器）：请连接主服务器");
    else if (state.startsWith(QLatin1String("XX")))
        what = QStringLiteral("数据库服务器上的数据已损坏：请数据库管理员检查服务器，或从备份恢复");
    else
        what = QStringLiteral("数据库执行语句出错");
    return detail.isEmpty() ? what : QStringLiteral("%1（%2）").arg(what, detail);
}

bool PostgresDialect::waitingMayMend(int code) const {
    static const QStringList mended = {QStringLiteral("40001"), QStringLiteral("40P01"),
                                       QStringLiteral("55P03"), QStringLiteral("55006"),
                                       QStringLiteral("57014"), QStringLiteral("53300"),
                                       QStringLiteral("57P03")};
    return mended.contains(sqlStateOf(code));
}

// Five characters of 0-9 and A-Z, as a number of base 36.
int PostgresDialect::codeOf(const QString &sqlState) {
    if (sqlState.size() != 5)
        return 0;
    bool ok = false;
    const int code = sqlState.toInt(&ok, 36);
    return ok ? code : 0;
}

QString PostgresDialect::sqlStateOf(int code) {
    return code > 0 ? QString::number(code, 36).toUpper().rightJustified(5, QLatin1Char('0'))
                    : QString();
}

} // namespace store
