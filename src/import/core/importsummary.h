#pragma once

#include "import/core/tablefolder.h"
#include "store/storecheck.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace store {
class Database;
}

namespace importer {

// What an import brought in, for the user to compare with what the earlier installation showed.
struct ImportSummary {
    QString folder;
    QList<std::pair<QString, qsizetype>> rows; // per table, in the order they were imported
    QStringList ignoredFields;                 // table.field of the files the store has no use for
    qint64 openContracts = 0;
    qint64 settledContracts = 0;
    qint64 otherContracts = 0; // a settled flag that is neither "是" nor "否"
    QDate firstMovement;       // invalid when there are no movements
    QDate lastMovement;
    QList<store::Finding> findings; // of the check run on the store afterwards
};

// Reads the summary of the tables just written into `db` from the store, and runs the check.
ImportSummary summarize(store::Database &db, const QString &folder,
                        const QList<ImportedTable> &tables);

// The summary as the user reads it, one line each.
QStringList summaryLines(const ImportSummary &summary);

} // namespace importer
