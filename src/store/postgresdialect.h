#pragma once

#include "store/dialect.h"

namespace store {

// PostgreSQL, a server that several desks share (see address.h). The program's tables live in
// the schema the connection finds first (normally "public"); each keeps the order its rows were
// entered in an identity column of its own (schema::kServerRowKey), and the work tables'
// copies are the connection's temporary tables, which a bare name reaches first.
class PostgresDialect final : public Dialect {
  public:
    // `schema`: where the program's tables are, as the connection found it.
    explicit PostgresDialect(const QString &schema) : m_schema(schema) {}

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

    // A SQLSTATE ("40001") as the failure code of an Error, and back.
    static int codeOf(const QString &sqlState);
    static QString sqlStateOf(int code);

  private:
    QString m_schema;
};

} // namespace store
