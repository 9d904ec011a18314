#pragma once

#include "store/database.h"
#include "store/rowasread.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

namespace store {

// The rows a window shows of one table: a selection's rows, each with its key (see
// Database::rowKey) for the services that write it, and a current row. Windows write through
// their subsystem's services, which check and write in one transaction, then re-read.
class ResultSet : public QObject {
    Q_OBJECT
  public:
    ResultSet(Database &db, const QString &table, const Selection &selection = {},
              QObject *parent = nullptr);
    // The rows just written to the table, not read (see showWritten).
    ResultSet(Database &db, const QString &table, const QStringList &columns,
              QList<QVariantList> written, QObject *parent = nullptr);

    QString table() const { return m_table; }
    const QStringList &fields() const { return m_fields; }
    int fieldIndex(const QString &field) const; // case-insensitive, -1 when unknown

    int count() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int current() const { return m_current; } // -1 when empty
    void setCurrent(int row);
    qint64 rowId(int row) const { return m_ids.at(row); }
    // A row as read, for a write that edits or deletes it (see rowasread.h).
    RowAsRead asRead(int row) const { return {m_ids.at(row), m_fields, m_rows.at(row)}; }
    QVariant value(int row, const QString &field) const;
    // Every row's values in field order, as read.
    const QList<QVariantList> &rowValues() const { return m_rows; }
    // The current row's value; null when there is none.
    QVariant value(const QString &field) const;

    // Re-reads the rows, keeping the current row, or its position when it is gone.
    void refresh();
    // Takes the rows just written to the table, in the order written, each as the values of
    // `columns` as a read gives them (dates as text, empty as null; a field not among `columns`
    // is null), instead of reading thousands of rows back: for a table that is only shown, since
    // the rows have no keys then. Keeps the current row's position.
    void showWritten(const QStringList &columns, QList<QVariantList> rows);
    // Takes the rows of another selection, and re-reads.
    void select(const Selection &selection);
    // Makes the first row whose fields equal the values current; false when none does.
    bool locate(const QStringList &fields, const QVariantList &values);

  signals:
    void reloaded();
    void currentChanged(int row);

  private:
    void load(qint64 keepRowId);
    int checkedField(const QString &field) const;

    Database &m_db;
    QString m_table;
    Selection m_selection;
    QStringList m_fields;
    QList<QVariantList> m_rows;
    QList<qint64> m_ids;
    int m_current = -1;
};

} // namespace store
