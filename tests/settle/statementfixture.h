#pragma once

// A small store for statement tests: three materials, an open contract HT001 with movements,
// payments and charges (its movements carry the stale price 9), a settled HT002, an open HT003
// without movements and an open HT004 whose only movement is on 2024-06-01. The stored
// method is 1.

#include "settle/core/calculationmethod.h"
#include "settle/core/statementrow.h"

#include <QDate>
#include <QStringList>

namespace store {
class Database;
}

namespace statementfixture {

inline const QString kCustomer = QStringLiteral("甲建筑公司");

void fill(store::Database &db);

// The CSV lines (header first) the statement command must print for these rows.
QStringList csvLines(const QList<settle::StatementRow> &rows);

// What the functions compute for HT001 from the movements as they are stored now: the
// full-period statement, or the date-range statement when `from` is valid.
QList<settle::StatementRow> expectedRows(store::Database &db, settle::Method method,
                                         const QDate &cutOff, const QDate &from);

} // namespace statementfixture
