#pragma once

#include "store/dialect.h"

namespace store {

// SQLite's words: one file per data folder, any value in any column, the rowid as row key, a
// temporary schema per connection that a bare table name reaches first.
class SqliteDialect final : public Dialect {
  public:
    QString rowKey() const override;
    QString likeIgnoringCase() const override;
    QString jsonArrayTexts() const override;

    QString notNumber(const QString &column) const override;
    QString numberAbove(const QString &column, double limit) const override;
    QString notDate(const QString &column, int firstYear, int lastYear) const override;
    QString noNumber(const QString &column) const override;

    QString columnType(const Column &column) const override;
    QString createTable(const Table &table) const override;
    QStringList columns(Database &db, const QString &table) const override;
    void rebuildAs(Database &db, const QString &target, const QString &source) const override;
    void emptyTable(Database &db, const QString &table) const override;
    QString storedTable(const QString &table) const override;
    void makeScratchCopy(Database &db, const QString &workTable) const override;
    void prepareConnection(Database &db) const override;
    void begin(Database &db, TransactionKind kind) const override;
    void holdWritesFromNow(Database &db) const override;
    qint64 insert(Database &db, const QString &sql, const QVariantList &binds) const override;

    QStringList tableNames(Database &db) const override;
    bool hasIndex(Database &db, const QString &name) const override;
    QStringList foreignObjects(Database &db) const override;

    QStringList damage(Database &db) const override;
    QString foreignEncoding(Database &db) const override;
    void pack(Database &db) const override;

    int failureCode(const QSqlError &error, const QSqlDriver *driver) const override;
    QString failureText(int code, const QString &detail) const override;
    bool waitingMayMend(int code) const override;
};

// What a failed call of SQLite's C interface means for the user, from SQLite's primary result
// code, with SQLite's words after it.
QString sqliteFailureText(int code, const QString &sqliteText);

} // namespace store
