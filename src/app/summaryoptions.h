#pragma once

#include "settle/core/summary.h"

#include <QCommandLineOption>

class QCommandLineParser;

namespace store {
class Database;
}

namespace app {

// The words that ask for a summary: distribution or fees, --to and, for the fee summary,
// --material; the summary command and the export of a summary share them.
QList<QCommandLineOption> summaryOptions();

// Takes them into `request`, the kind being the one word of `words`; an empty text when they make
// sense, else what is wrong.
QString acceptSummaryRequest(const QCommandLineParser &parser, const QStringList &words,
                             settle::SummaryRequest &request);

// Completes the request on the store as the summary window's unfiltered list runs it (all open
// contracts, the stored method); or the refusal of a material the catalogue does not hold.
QString completeSummaryRequest(store::Database &db, settle::SummaryRequest &request);

} // namespace app
