#include "rawread.h"

#include "store/database.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <vector>

namespace {

static volatile qint64 sink; // keeps the reads from being optimised away

qint64 fileRead(const QString &file, const QString &sql, const QStringList &binds) {
    sqlite3 *handle = nullptr;
    // Without the connection's own locking, as Qt opens the program's connections: one thread
    // uses it, and locking around every column read would slow the floor, not SQLite.
    sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement, nullptr);
    for (int i = 0; i < binds.size(); ++i) {
        const QByteArray text = binds[i].toUtf8();
        sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    const int columns = sqlite3_column_count(statement);
    qint64 rows = 0;
    qint64 bytes = 0;
    double sum = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int i = 0; i < columns; ++i) {
            if (sqlite3_column_type(statement, i) == SQLITE_TEXT) {
                sqlite3_column_text(statement, i);
                bytes += sqlite3_column_bytes(statement, i);
            } else {
                sum += sqlite3_column_double(statement, i);
            }
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    sink = bytes + qint64(sum);
    return rows;
}

// The same through libpq: a connection of its own, the statement with its parameters, every
// value of the binary result touched.
qint64 serverRead(const QString &address, const QString &sql, const QStringList &binds) {
    PGconn *connection = PQconnectdb(address.toUtf8().constData());
    QString numbered;
    int next = 1;
    for (const QChar c : sql)
        numbered += c == u'?' ? QStringLiteral("$%1").arg(next++) : QString(c);
    std::vector<QByteArray> texts;
    std::vector<const char *> values;
    for (const QString &bind : binds)
        texts.push_back(bind.toUtf8());
    for (const QByteArray &text : texts)
        values.push_back(text.constData());
    PGresult *result = PQexecParams(connection, numbered.toUtf8().constData(), int(values.size()),
                                    nullptr, values.data(), nullptr, nullptr, 1);
    const int rows = PQntuples(result);
    const int columns = PQnfields(result);
    qint64 bytes = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const char *value = PQgetvalue(result, row, column);
            bytes += PQgetlength(result, row, column) + (value[0] & 1);
        }
    PQclear(result);
    PQfinish(connection);
    sink = bytes;
    return rows;
}

} // namespace

qint64 rawRead(const store::Database &db, const QString &sql, const QStringList &binds) {
    return db.isServer() ? serverRead(db.address().text(), sql, binds)
                         : fileRead(db.filePath(), sql, binds);
}
