#pragma once

#include <QCommandLineOption>
#include <QDate>

class QCommandLineParser;

namespace app {

// A date option of the command line, written yyyy-MM-dd.
QCommandLineOption dateOption(const QString &name, const QString &description);

// The date given with the option: invalid when the option is absent; `problem` receives what
// is wrong when the text is not a date.
QDate dateIn(const QCommandLineParser &parser, const QString &name, QString *problem);

} // namespace app
