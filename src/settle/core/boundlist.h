#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace settle {

// "column IN" this subquery, with boundList() as its one bound value, selects the rows of any
// number of contracts in one statement: a list of placeholders would meet SQLite's limit on
// bound values, and splicing the numbers in would put user data into SQL text.
inline const QString kInBoundList = QStringLiteral("IN (SELECT value FROM json_each(?))");

QVariant boundList(const QStringList &values);

} // namespace settle
