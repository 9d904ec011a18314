#include "store/sqliteaccess.h"

#include "store/database.h"
#include "store/storedvalues.h"

#include <cmath>
#include <sqlite3.h>
#include <vector>

namespace store {
namespace {

[[noreturn]] void fail(Database &db, sqlite3 *connection) {
    db.fail(sqlite3_errcode(connection), QString::fromUtf8(sqlite3_errmsg(connection)));
}

class FileRow : public StoredRow {
  public:
    explicit FileRow(sqlite3_stmt *statement) : m_statement(statement) {}

    bool isNull(int column) const override {
        return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
    }

    qint64 integer(int column) const override { return sqlite3_column_int64(m_statement, column); }

    QByteArrayView utf8(int column) const override {
        const auto *bytes =
            reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return QByteArrayView(bytes, sqlite3_column_bytes(m_statement, column));
    }

    QString text(int column) const override {
        const QByteArrayView bytes = utf8(column);
        return QString::fromUtf8(bytes.data(), bytes.size());
    }

    bool number(int column, double *value) const override {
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

    bool date(int column, QDate *value) const override {
        return sqlite3_column_type(m_statement, column) == SQLITE_TEXT &&
               parseStoredDate(utf8(column), value);
    }

    QVariant value(int column) const override {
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

  private:
    sqlite3_stmt *m_statement;
};

// The most rows one appending statement takes: a few hundred parameters, far below SQLite's limit.
constexpr qsizetype kRowsPerStatement = 64;

class FileWriter : public RowWriter {
  public:
    // A statement of the caller's, run once per row.
    FileWriter(Database &db, sqlite3 *connection, const QString &sql)
        : m_db(db), m_connection(connection) {
        prepare(sql);
    }
    // Rows appended to a table, many to a statement.
    FileWriter(Database &db, sqlite3 *connection, const QString &table, const QStringList &columns,
               qsizetype rows)
        : m_db(db), m_connection(connection), m_rowsLeft(rows) {
        QStringList names;
        for (const QString &column : columns)
            names << identifier(column);
        m_insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(identifier(table), names.join(u','));
        m_placeholders =
            u'(' + QStringLiteral("?,").repeated(columns.size() - 1) + QStringLiteral("?)");
        prepareRows(std::min(rows, kRowsPerStatement));
    }
    ~FileWriter() override { sqlite3_finalize(m_statement); }

    void text(const QString &value) override {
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
            fail(m_db, m_connection);
    }

    void number(double value) override {
        if (sqlite3_bind_double(m_statement, nextParameter(), value) != SQLITE_OK)
            fail(m_db, m_connection);
    }

    void date(const QDate &value) override {
        const int at = nextParameter();
        if (sqlite3_bind_text(m_statement, at, m_dates[at](value), 10, SQLITE_STATIC) != SQLITE_OK)
            fail(m_db, m_connection);
    }

    void null() override {
        if (sqlite3_bind_null(m_statement, nextParameter()) != SQLITE_OK)
            fail(m_db, m_connection);
    }

    void row() override {
        if (++m_rowsBound < m_rowsPerStatement)
            return; // the statement takes more rows
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            fail(m_db, m_connection);
        sqlite3_reset(m_statement);
        m_next = 1;
        m_rowsBound = 0;
        if (m_rowsLeft < 0)
            return;
        m_rowsLeft -= m_rowsPerStatement;
        if (m_rowsLeft < m_rowsPerStatement)
            prepareRows(m_rowsLeft); // the last rows take a statement of their number
    }

  private:
    void prepareRows(qsizetype rows) {
        if (rows <= 0)
            return;
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        m_rowsPerStatement = rows;
        QStringList values(rows, m_placeholders);
        prepare(m_insert + values.join(u','));
    }

    void prepare(const QString &sql) {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(m_connection, utf8.constData(), int(utf8.size()), &m_statement,
                               nullptr) != SQLITE_OK)
            fail(m_db, m_connection);
        const int parameters = sqlite3_bind_parameter_count(m_statement);
        m_lastText = QList<QString>(parameters + 1);
        m_lastUtf8 = QList<QByteArray>(parameters + 1);
        m_dates = std::vector<StoredDateText>(parameters + 1);
    }

    // The next parameter of the row. More values than the statement has, or rows beyond those
    // announced, are the program's error.
    int nextParameter() {
        if (m_next >= m_lastText.size() || m_rowsLeft == 0)
            throw Error(QStringLiteral("批量写入的值多于语句的参数"));
        return m_next++;
    }

    Database &m_db;
    sqlite3 *m_connection;
    sqlite3_stmt *m_statement = nullptr;
    int m_next = 1;
    // For appended rows: the statement's start, the rows it takes, those bound so far, and
    // those not yet written; -1 for a statement of the caller's.
    QString m_insert;
    QString m_placeholders;
    qsizetype m_rowsPerStatement = 1;
    qsizetype m_rowsBound = 0;
    qsizetype m_rowsLeft = -1;
    // Per parameter, the last text and its UTF-8, and the last date: the same value row after
    // row (a material, a customer, the period's bounds) is converted once.
    QList<QString> m_lastText;
    QList<QByteArray> m_lastUtf8;
    std::vector<StoredDateText> m_dates;
};

} // namespace

void readFileRows(Database &db, sqlite3 *connection, const QString &sql, const QVariantList &binds,
                  const std::function<void(const StoredRow &)> &each) {
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(connection, text.constData(), int(text.size()), &statement, nullptr) !=
        SQLITE_OK)
        fail(db, connection);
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
            fail(db, connection);
    }
    const FileRow row(statement);
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(statement)) == SQLITE_ROW)
        each(row);
    if (stepped != SQLITE_DONE)
        fail(db, connection);
}

std::unique_ptr<RowWriter> fileStatementWriter(Database &db, sqlite3 *connection,
                                               const QString &sql) {
    return std::make_unique<FileWriter>(db, connection, sql);
}

std::unique_ptr<RowWriter> fileAppendingWriter(Database &db, sqlite3 *connection,
                                               const QString &table, const QStringList &columns,
                                               qsizetype rows) {
    return std::make_unique<FileWriter>(db, connection, table, columns, rows);
}

} // namespace store
