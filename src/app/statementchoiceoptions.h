#pragma once

#include "settle/core/openstatement.h"

class QCommandLineParser;

namespace app {

// The words that name a statement on the command line: the contract number, --to and, for a
// date-range statement, --from; the commands that open a statement share them.
void declareStatementChoice(QCommandLineParser &parser);

// Takes them into `choice`; an empty text when they make sense, else what is wrong.
QString acceptStatementChoice(const QCommandLineParser &parser, settle::StatementChoice &choice);

} // namespace app
