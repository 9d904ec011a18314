#include "store/sqliteaccess.h"

#include "store/database.h"
#include "store/storedvalues.h"

#include <QScopeGuard>
#include <array>
#include <cmath>
#include <cstring>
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
// A day as stored: yyyy-MM-dd.
constexpr int kDateLength = 10;

class FileWriter : public RowWriter {
  public:
    // A statement of the caller's, run once per row.
    FileWriter(Database &db, FileStatements &statements, const QString &sql)
        : m_db(db), m_statements(statements) {
        use(sql, 1);
    }
    // Rows appended to a table, many to a statement.
    FileWriter(Database &db, FileStatements &statements, const QString &table,
               const QStringList &columns, qsizetype rows)
        : m_db(db), m_statements(statements), m_rowsLeft(rows) {
        QStringList names;
        for (const QString &column : columns)
            names << identifier(column);
        const QString insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(identifier(table), names.join(u','));
        const QString placeholders =
            u'(' + QStringLiteral("?,").repeated(columns.size() - 1) + QStringLiteral("?)");
        m_oneRow = insert + placeholders;
        if (rows >= kRowsPerStatement)
            use(insert + QStringList(kRowsPerStatement, placeholders).join(u','),
                kRowsPerStatement);
        else
            use(m_oneRow, 1);
    }
    ~FileWriter() override { m_statements.giveBack(m_statement); }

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
            fail(m_db, m_statements.connection());
    }

    void number(double value) override {
        if (sqlite3_bind_double(m_statement, nextParameter(), value) != SQLITE_OK)
            fail(m_db, m_statements.connection());
    }

    void date(const QDate &value) override {
        const int at = nextParameter();
        // The parameters of a many-row statement are each one row's, but a column's days repeat
        // row after row: the conversion is kept per column, its text per parameter until the
        // statement runs.
        char *text = m_dateTexts[at].data();
        std::memcpy(text, m_dates[(at - 1) % m_columns](value), kDateLength);
        if (sqlite3_bind_text(m_statement, at, text, kDateLength, SQLITE_STATIC) != SQLITE_OK)
            fail(m_db, m_statements.connection());
    }

    void null() override {
        if (sqlite3_bind_null(m_statement, nextParameter()) != SQLITE_OK)
            fail(m_db, m_statements.connection());
    }

    void row() override {
        if (++m_rowsBound < m_rowsPerStatement)
            return; // the statement takes more rows
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            fail(m_db, m_statements.connection());
        sqlite3_reset(m_statement);
        m_next = 1;
        m_rowsBound = 0;
        if (m_rowsLeft < 0)
            return;
        m_rowsLeft -= m_rowsPerStatement;
        // The last rows go one to a statement: a statement of their number would be compiled
        // for this write alone.
        if (m_rowsLeft > 0 && m_rowsLeft < m_rowsPerStatement)
            use(m_oneRow, 1);
    }

  private:
    // Writes through a kept statement of `sql`, which takes `rows` rows.
    void use(const QString &sql, qsizetype rows) {
        m_statements.giveBack(m_statement);
        m_statement = m_statements.take(sql);
        if (!m_statement)
            fail(m_db, m_statements.connection());
        m_rowsPerStatement = rows;
        const int parameters = sqlite3_bind_parameter_count(m_statement);
        m_lastText = QList<QString>(parameters + 1);
        m_lastUtf8 = QList<QByteArray>(parameters + 1);
        m_columns = std::max(1, int(parameters / rows));
        m_dates = std::vector<StoredDateText>(m_columns);
        m_dateTexts = std::vector<std::array<char, kDateLength>>(parameters + 1);
    }

    // The next parameter of the row. More values than the statement has, or rows beyond those
    // announced, are the program's error.
    int nextParameter() {
        if (m_next >= m_lastText.size() || m_rowsLeft == 0)
            throw Error(QStringLiteral("批量写入的值多于语句的参数"));
        return m_next++;
    }

    Database &m_db;
    FileStatements &m_statements;
    sqlite3_stmt *m_statement = nullptr;
    int m_next = 1;
    // For appended rows: the statement of one row, the rows the statement in use takes, those
    // bound so far, and those not yet written; -1 for a statement of the caller's.
    QString m_oneRow;
    qsizetype m_rowsPerStatement = 1;
    qsizetype m_rowsBound = 0;
    qsizetype m_rowsLeft = -1;
    // Per parameter, the last text and its UTF-8; per column (of m_columns a row), the last
    // date: the same value row after row (a material, a customer, a day) is converted once.
    QList<QString> m_lastText;
    QList<QByteArray> m_lastUtf8;
    int m_columns = 1;
    std::vector<StoredDateText> m_dates;
    std::vector<std::array<char, kDateLength>> m_dateTexts;
};

// Enough for the statements a window or a command runs again and again; SQL beyond them (a
// search typed letter by letter) makes room by letting the unused ones go.
constexpr qsizetype kKeptStatements = 32;

} // namespace

FileStatements::~FileStatements() {
    for (const Kept &kept : std::as_const(m_kept))
        sqlite3_finalize(kept.statement);
}

sqlite3_stmt *FileStatements::take(const QString &sql) {
    const auto kept = m_kept.find(sql);
    if (kept != m_kept.end() && !kept->inUse) {
        kept->inUse = true;
        return kept->statement;
    }
    const bool keep = kept == m_kept.end();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v3(m_connection, utf8.constData(), int(utf8.size()),
                           keep ? SQLITE_PREPARE_PERSISTENT : 0, &statement, nullptr) != SQLITE_OK)
        return nullptr;
    if (keep) {
        if (m_kept.size() >= kKeptStatements)
            m_kept.removeIf([](const auto &entry) {
                if (entry.value().inUse)
                    return false;
                sqlite3_finalize(entry.value().statement);
                return true;
            });
        m_kept.insert(sql, {statement, true});
    }
    return statement;
}

void FileStatements::giveBack(sqlite3_stmt *statement) {
    if (!statement)
        return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (Kept &kept : m_kept)
        if (kept.statement == statement) {
            kept.inUse = false;
            return;
        }
    sqlite3_finalize(statement);
}

void readFileRows(Database &db, FileStatements &statements, const QString &sql,
                  const QVariantList &binds, const std::function<void(const StoredRow &)> &each) {
    sqlite3 *connection = statements.connection();
    QList<QByteArray> texts; // kept alive until the statement is given back
    sqlite3_stmt *statement = statements.take(sql);
    if (!statement)
        fail(db, connection);
    // Given back however the read ends, also when `each` refuses a value by throwing: a
    // statement left stepping would hold the read open.
    const auto givenBack = qScopeGuard([&] { statements.giveBack(statement); });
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

std::unique_ptr<RowWriter> fileStatementWriter(Database &db, FileStatements &statements,
                                               const QString &sql) {
    return std::make_unique<FileWriter>(db, statements, sql);
}

std::unique_ptr<RowWriter> fileAppendingWriter(Database &db, FileStatements &statements,
                                               const QString &table, const QStringList &columns,
                                               qsizetype rows) {
    return std::make_unique<FileWriter>(db, statements, table, columns, rows);
}

} // namespace store
