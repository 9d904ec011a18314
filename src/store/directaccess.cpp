/*
 * Passes each value of a bulk write to the RowWriter the Database hands out, which is either a
 * statement run per row or an appender for a known row count. Values are checked on the way: a
 * number must pass requireFinite, and an invalid day becomes null. A QVariant is sorted by its
 * type before it reaches the same calls.
 */
#include "store/directaccess.h"

#include "store/database.h"

namespace store {

BulkWrite::BulkWrite(Database &db, const QString &sql) : m_db(db), m_writer(db.writer(sql)) {}

BulkWrite::BulkWrite(Database &db, const QString &table, const QStringList &columns, qsizetype rows)
    : m_db(db), m_writer(db.appender(table, columns, rows)) {}

BulkWrite &BulkWrite::text(const QString &value) {
    m_writer->text(value);
    return *this;
}

BulkWrite &BulkWrite::number(double value) {
    requireFinite(m_db, value);
    m_writer->number(value);
    return *this;
}

BulkWrite &BulkWrite::date(const QDate &value) {
    if (!value.isValid())
        return null();
    m_writer->date(value);
    return *this;
}

BulkWrite &BulkWrite::null() {
    m_writer->null();
    return *this;
}

// Integer and floating types go through number(), so they also meet the finiteness check; a bool
// or any other type is written as its text.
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
    m_writer->row();
}

} // namespace store
