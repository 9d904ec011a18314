#include "rawread.h"

#include <sqlite3.h>

qint64 rawRead(const QString &file, const char *sql, const QStringList &binds) {
    sqlite3 *handle = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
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
    static volatile qint64 sink; // keeps the reads from being optimised away
    sink = bytes + qint64(sum);
    return rows;
}
