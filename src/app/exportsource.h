#pragma once

#include "common/sheets/sheet.h"

#include <QCommandLineOption>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QCommandLineParser;

namespace store {
class Database;
}

namespace app {

// One kind of WHAT that `export` writes: a stored table, or a report, which takes the options
// its own command takes and builds its sheet from the rows the report's builder prepares.
class ExportSource {
  public:
    virtual ~ExportSource() = default;
    // WHAT and its words as the command's help shows them.
    virtual QString usage() const = 0;
    // Whether WHAT names this source.
    virtual bool takes(const QString &what) const = 0;
    // The options of its own; an option several sources take is declared once.
    virtual QList<QCommandLineOption> options() const { return {}; }
    // Takes in WHAT, the words after it and the options; an empty text when they make sense.
    virtual QString accept(const QStringList &words, const QCommandLineParser &parser) = 0;
    // The sheet to write, or nothing with the reason in `refusal` (a statement the chooser would
    // refuse); throws store::Error when the store cannot be read.
    virtual std::optional<exporting::Sheet> sheet(store::Database &db, QString *refusal) = 0;
};

// Every source `export` knows; a new one is added here with one line.
std::vector<std::unique_ptr<ExportSource>> exportSources();

} // namespace app
