/*
 * Reads and writes a server store straight through libpq. readServerRows runs one statement with
 * text parameters and a binary result. It then moves a single ServerRow across the result rows, so
 * each row is valid only while the callback runs. StatementWriter runs its statement once per
 * row(); CopyWriter streams rows into one COPY, sent in 64 KiB pieces and ended at the last
 * announced row. Failures go through fail(), which turns the server's SQLSTATE into the Database's
 * code and passes it to db.fail.
 */
#include "store/postgresaccess.h"

#include "store/database.h"
#include "store/libpqvalues.h"
#include "store/postgresdialect.h"

#include <cmath>
#include <libpq-fe.h>
#include <memory>

namespace store {
namespace {

using Result = std::unique_ptr<PGresult, void (*)(PGresult *)>;

// PQclear runs whenever the owner goes, including when fail() leaves a function without returning.
Result owned(PGresult *result) {
    return Result(result, PQclear);
}

// The result's SQLSTATE and message come first; with no result, the connection's message is used.
// A missing or unreadable state gives code 0, and a connection then found broken is reported as
// 08006, so it gets the broken-connection text.
[[noreturn]] void fail(Database &db, PGconn *connection, const PGresult *result) {
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const QString message =
        QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(connection))
            .trimmed();
    int code = PostgresDialect::codeOf(QString::fromLatin1(state ? state : ""));
    if (!code && PQstatus(connection) == CONNECTION_BAD)
        code = PostgresDialect::codeOf(QStringLiteral("08006"));
    db.fail(code, message);
}

class ServerRow : public StoredRow {
  public:
    explicit ServerRow(const PGresult *result) : m_result(result) {}
    void setRow(int row) { m_row = row; }

    bool isNull(int column) const override { return PQgetisnull(m_result, m_row, column); }

    // A binary number is truncated toward zero (2.9 gives 2), and a truth value gives 0 or 1. Any
    // other column is parsed from its text, which gives 0 when it does not read as an integer.
    qint64 integer(int column) const override {
        double number = 0;
        if (libpq::binaryNumber(type(column), bytes(column), &number))
            return qint64(number);
        return text(column).toLongLong();
    }

    QByteArrayView utf8(int column) const override {
        return isText(column) ? bytes(column) : QByteArrayView();
    }

    QString text(int column) const override {
        if (isText(column)) {
            const QByteArrayView view = bytes(column);
            return QString::fromUtf8(view.data(), view.size());
        }
        return value(column).toString();
    }

    // Null succeeds as 0. Text types fail because binaryNumber knows none of them, and NUMERIC's
    // NaN or infinities fail the finiteness test.
    bool number(int column, double *value) const override {
        if (isNull(column)) {
            *value = 0;
            return true;
        }
        return libpq::binaryNumber(type(column), bytes(column), value) && std::isfinite(*value);
    }

    bool date(int column, QDate *value) const override {
        if (isNull(column))
            return false;
        if (type(column) == libpq::kDate)
            return readStoredDate(libpq::binaryDate(bytes(column)), value);
        return isText(column) && parseStoredDate(bytes(column), value);
    }

    // As SQLite gives it: numbers as numbers, days as their text yyyy-MM-dd, the rest as text.
    QVariant value(int column) const override {
        // A truth value falls through to binaryNumber and comes back as the double 0 or 1.
        if (isNull(column))
            return {};
        const unsigned oid = type(column);
        double number = 0;
        if (oid == libpq::kInt8 || oid == libpq::kInt4 || oid == libpq::kInt2)
            return integer(column);
        if (libpq::binaryNumber(oid, bytes(column), &number))
            return number;
        if (oid == libpq::kDate) {
            const QDate day = libpq::binaryDate(bytes(column));
            return dateValue(day);
        }
        const QByteArrayView view = bytes(column);
        return QString::fromUtf8(view.data(), view.size());
    }

  private:
    unsigned type(int column) const { return PQftype(m_result, column); }
    bool isText(int column) const {
        const unsigned oid = type(column);
        return oid == libpq::kText || oid == libpq::kVarchar || oid == libpq::kBpchar;
    }
    // PQgetvalue points into the result's own storage, so the view lasts only as long as the
    // PGresult.
    QByteArrayView bytes(int column) const {
        return QByteArrayView(PQgetvalue(m_result, m_row, column),
                              PQgetlength(m_result, m_row, column));
    }

    const PGresult *m_result;
    int m_row = 0;
};

// Runs a statement of the program's SQL with text parameters; results in the binary form.
Result run(Database &db, PGconn *connection, const QString &sql, const QVariantList &binds,
           ExecStatusType expected) {
    // The null type array leaves each parameter's type to the server. Lengths and formats are
    // omitted since every parameter is text, and the final 1 asks for all result columns in
    // binary, as ServerRow expects.
    const libpq::TextParameters parameters(binds);
    Result result =
        owned(PQexecParams(connection, libpq::numberedParameters(sql).constData(),
                           parameters.count(), nullptr, parameters.values(), nullptr, nullptr, 1));
    // PQresultStatus of a null result is PGRES_FATAL_ERROR, so a failed call also ends here,
    // reported with the connection's message.
    if (PQresultStatus(result.get()) != expected)
        fail(db, connection, result.get());
    return result;
}

// Values gather as QVariants and the whole row runs as one statement at row(); values given after
// the last row() are never sent.
class StatementWriter : public RowWriter {
  public:
    StatementWriter(Database &db, PGconn *connection, const QString &sql)
        : m_db(db), m_connection(connection), m_sql(sql) {}
    void text(const QString &value) override { m_values << value; }
    void number(double value) override { m_values << value; }
    void date(const QDate &value) override { m_values << value; }
    void null() override { m_values << QVariant(); }
    void row() override {
        run(m_db, m_connection, m_sql, m_values, PGRES_COMMAND_OK);
        m_values.clear();
    }

  private:
    Database &m_db;
    PGconn *m_connection;
    QString m_sql;
    QVariantList m_values;
};

// COPY's text form: a row a line, values between tabs; the rows go to the server in pieces of
// some tens of kilobytes, and the COPY ends with the last row announced.
class CopyWriter : public RowWriter {
  public:
    CopyWriter(Database &db, PGconn *connection, const QString &table, const QStringList &columns,
               qsizetype rows)
        : m_db(db), m_connection(connection), m_columns(columns.size()), m_rowsLeft(rows) {
        // With no rows announced, no COPY starts and m_copying stays false, so the destructor
        // sends nothing. m_rowsLeft is then at most 0, so any value given throws in separate().
        if (rows <= 0)
            return;
        QStringList names;
        for (const QString &column : columns)
            names << identifier(column);
        const QString sql = QStringLiteral("COPY %1 (%2) FROM STDIN")
                                .arg(identifier(table), names.join(QLatin1Char(',')));
        const Result started = owned(PQexec(m_connection, sql.toUtf8().constData()));
        if (PQresultStatus(started.get()) != PGRES_COPY_IN)
            fail(m_db, m_connection, started.get());
        // Set only once the server has accepted COPY, so the destructor abandons only a COPY that
        // really began.
        m_copying = true;
        m_buffer.reserve(kPiece + 1024);
    }

    ~CopyWriter() override {
        if (!m_copying)
            return;
        // Left unfinished by a failure: the server drops what it took.
        PQputCopyEnd(m_connection, "abandoned");
        // Every pending result is drained so the connection can take its next statement.
        while (PGresult *result = PQgetResult(m_connection))
            PQclear(result);
    }

    void text(const QString &value) override {
        separate();
        libpq::appendCopyText(m_buffer, value.toUtf8());
    }
    void number(double value) override {
        separate();
        m_buffer += QByteArray::number(value, 'g', 17);
    }
    void date(const QDate &value) override {
        separate();
        m_buffer.append(m_dates(value), 10); // ten characters, no end mark
    }
    void null() override {
        separate();
        m_buffer += libpq::kCopyNull;
    }
    // Counting rows down is what ends the COPY. With 3 rows announced, the third row() brings
    // m_rowsLeft to 0 and finish() sends the rest and closes. Before that, the buffer goes out
    // once it reaches kPiece.
    void row() override {
        m_buffer += '\n';
        m_given = 0;
        if (--m_rowsLeft == 0)
            finish();
        else if (m_buffer.size() >= kPiece)
            send();
    }

  private:
    static constexpr qsizetype kPiece = 64 * 1024;

    // More values than the columns, or rows beyond those announced, are the program's error.
    void separate() {
        // With 2 columns, a third value in one row throws. After the last announced row,
        // m_rowsLeft is 0, so any further value throws too.
        if (m_given >= m_columns || m_rowsLeft <= 0)
            throw Error(QStringLiteral("批量写入的值多于语句的参数"));
        // m_given is reset by row(), so only the first value of a row goes without a leading tab.
        if (m_given++ > 0)
            m_buffer += '\t';
    }
    void send() {
        // Anything but 1 counts as failure. There is no result then, so fail() takes the
        // connection's message.
        if (PQputCopyData(m_connection, m_buffer.constData(), int(m_buffer.size())) != 1)
            fail(m_db, m_connection, nullptr);
        m_buffer.clear();
    }
    // m_copying is cleared before the end is sent, so a failure from here on does not make the
    // destructor end the COPY a second time. The first result decides success, and the rest are
    // drained before fail() reports.
    void finish() {
        send();
        m_copying = false;
        if (PQputCopyEnd(m_connection, nullptr) != 1)
            fail(m_db, m_connection, nullptr);
        const Result result = owned(PQgetResult(m_connection));
        const bool done = PQresultStatus(result.get()) == PGRES_COMMAND_OK;
        while (PGresult *more = PQgetResult(m_connection))
            PQclear(more);
        if (!done)
            fail(m_db, m_connection, result.get());
    }

    Database &m_db;
    PGconn *m_connection;
    qsizetype m_columns;
    qsizetype m_rowsLeft;
    bool m_copying = false;
    qsizetype m_given = 0; // values of the row so far
    QByteArray m_buffer;
    StoredDateText m_dates;
};

} // namespace

void readServerRows(Database &db, pg_conn *connection, const QString &sql,
                    const QVariantList &binds, const std::function<void(const StoredRow &)> &each) {
    // The result is held until the loop ends. The same ServerRow is reused with its row index
    // moved, so the callback must copy whatever it keeps.
    const Result result = run(db, connection, sql, binds, PGRES_TUPLES_OK);
    ServerRow row(result.get());
    const int count = PQntuples(result.get());
    for (int i = 0; i < count; ++i) {
        row.setRow(i);
        each(row);
    }
}

std::unique_ptr<RowWriter> serverStatementWriter(Database &db, pg_conn *connection,
                                                 const QString &sql) {
    return std::make_unique<StatementWriter>(db, connection, sql);
}

std::unique_ptr<RowWriter> serverAppendingWriter(Database &db, pg_conn *connection,
                                                 const QString &table, const QStringList &columns,
                                                 qsizetype rows) {
    return std::make_unique<CopyWriter>(db, connection, table, columns, rows);
}

} // namespace store
