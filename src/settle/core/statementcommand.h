#pragma once

#include <QStringList>
#include <QTextStream>

namespace store {
class Database;
}

namespace settle {

// `statement NUMA --to yyyy-MM-dd [--from yyyy-MM-dd] [--method 0|1|2]`: does what confirming
// the contract in the statement chooser does (refusals, price refresh from the catalogue), computes
// the statement into the work tables as the statement window shows it, with the stored method
// unless --method is given and as a date-range statement when --from is given (otherwise from the
// contract's first day), and writes the shown rows to `out` as CSV. `arguments` are the words after
// `statement`. Returns the exit status: 0, or 1 with the chooser's message (or a usage or store
// error) on `err`.
int runStatementCommand(store::Database &db, const QStringList &arguments, QTextStream &out,
                        QTextStream &err);

} // namespace settle
