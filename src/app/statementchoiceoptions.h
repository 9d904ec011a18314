#pragma once

#include "settle/core/openstatement.h"
#include "settle/core/printsettings.h"

#include <QCommandLineOption>
#include <optional>

class QCommandLineParser;

namespace app {

// The words that name a statement on the command line: the contract number, --to and, for a
// date-range statement, --from; the commands that open a statement share them.
QList<QCommandLineOption> statementChoiceOptions();
void declareStatementChoice(QCommandLineParser &parser);

// Takes them into `choice`, the contract number being the one word of `words`; an empty text
// when they make sense, else what is wrong.
QString acceptStatementChoice(const QCommandLineParser &parser, const QStringList &words,
                              settle::StatementChoice &choice);

// --format 0|1|2: the printed format of a statement, the stored one unless given.
QCommandLineOption printFormatOption();
QString acceptPrintFormat(const QCommandLineParser &parser,
                          std::optional<settle::PrintFormat> &format);

} // namespace app
