#include "store/directaccess.h"

#include "store/database.h"
#include "store/storedvalues.h"

#include <cmath>
#include <sqlite3.h>

namespace store {

bool StoredRow::isNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 StoredRow::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

QByteArrayView StoredRow::utf8(int column) const {
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QByteArrayView(bytes, sqlite3_column_bytes(m_statement, column));
}

QString StoredRow::text(int column) const {
    const QByteArrayView bytes = utf8(column);
    return QString::fromUtf8(bytes.data(), bytes.size());
}

bool StoredRow::number(int column, double *value) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        *value = 0;
        return true;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        *value = sqlite3_column_double(m_statement, column);
        return std::isfinite(*value);
    default:
        return false;
    }
}

bool StoredRow::date(int column, QDate *value) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_TEXT &&
           parseStoredDate(utf8(column), value);
}

QVariant StoredRow::value(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(m_statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    default:
        return text(column);
    }
}

namespace {

// The most rows one appending statement takes: a few hundred parameters, far below SQLite's limit.
constexpr qsizetype kRowsPerStatement = 64;

} // namespace

BulkWrite::BulkWrite(Database &db, const QString &sql) : m_db(db) {
    prepare(sql);
}

BulkWrite::BulkWrite(Database &db, const QString &table, const QStringList &columns, qsizetype rows)
    : m_db(db), m_rowsLeft(rows) {
    QStringList names;
    for (const QString &column : columns)
        names << identifier(column);
    m_insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(identifier(table), names.join(u','));
    m_placeholders =
        u'(' + QStringLiteral("?,").repeated(columns.size() - 1) + QStringLiteral("?)");
    prepareRows(std::min(rows, kRowsPerStatement));
}

void BulkWrite::prepareRows(qsizetype rows) {
    if (rows <= 0)
        return;
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_rowsPerStatement = rows;
    QStringList values(rows, m_placeholders);
    prepare(m_insert + values.join(u','));
}

void BulkWrite::prepare(const QString &sql) {
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db.handle(), utf8.constData(), int(utf8.size()), &m_statement,
                           nullptr) != SQLITE_OK)
        fail();
    const int parameters = sqlite3_bind_parameter_count(m_statement);
    m_lastText = QList<QString>(parameters + 1);
    m_lastUtf8 = QList<QByteArray>(parameters + 1);
    m_dates = std::vector<StoredDateText>(parameters + 1);
}

BulkWrite::~BulkWrite() {
    sqlite3_finalize(m_statement);
}

void BulkWrite::fail() {
    m_db.fail(sqlite3_errcode(m_db.handle()), QString::fromUtf8(sqlite3_errmsg(m_db.handle())));
}

// The next parameter of the row. More values than the statement has, or rows beyond those
// announced, are the program's error.
int BulkWrite::nextParameter() {
    if (m_next >= m_lastText.size() || m_rowsLeft == 0)
        throw Error(QStringLiteral("批量写入的值多于语句的参数"));
    return m_next++;
}

BulkWrite &BulkWrite::text(const QString &value) {
    const int at = nextParameter();
    if (m_lastUtf8[at].isNull() ||
        (!value.isSharedWith(m_lastText[at]) && value != m_lastText[at])) {
        m_lastText[at] = value;
        m_lastUtf8[at] = value.toUtf8();
    }
    const QByteArray &bytes = m_lastUtf8[at];
    // An empty text is text, not null: SQLite reads a null pointer as null.
    if (sqlite3_bind_text(m_statement, at, bytes.isNull() ? "" : bytes.constData(),
                          int(bytes.size()), SQLITE_STATIC) != SQLITE_OK)
        fail();
    return *this;
}

BulkWrite &BulkWrite::number(double value) {
    requireFinite(m_db, value);
    if (sqlite3_bind_double(m_statement, nextParameter(), value) != SQLITE_OK)
        fail();
    return *this;
}

BulkWrite &BulkWrite::date(const QDate &value) {
    if (!value.isValid())
        return null();
    const int at = nextParameter();
    if (sqlite3_bind_text(m_statement, at, m_dates[at](value), 10, SQLITE_STATIC) != SQLITE_OK)
        fail();
    return *this;
}

BulkWrite &BulkWrite::null() {
    if (sqlite3_bind_null(m_statement, nextParameter()) != SQLITE_OK)
        fail();
    return *this;
}

BulkWrite &BulkWrite::value(const QVariant &value) {
    if (value.isNull())
        return null();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return number(value.toDouble());
    case QMetaType::QDate:
        return date(value.toDate());
    default:
        return text(value.toString());
    }
}

void BulkWrite::row() {
    if (++m_rowsBound < m_rowsPerStatement)
        return; // the statement takes more rows
    if (sqlite3_step(m_statement) != SQLITE_DONE)
        fail();
    sqlite3_reset(m_statement);
    m_next = 1;
    m_rowsBound = 0;
    if (m_rowsLeft < 0)
        return;
    m_rowsLeft -= m_rowsPerStatement;
    if (m_rowsLeft < m_rowsPerStatement)
        prepareRows(m_rowsLeft); // the last rows take a statement of their number
}

} // namespace store
