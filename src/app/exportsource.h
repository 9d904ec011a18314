#pragma once

#include "export/core/sheet.h"

#include <QStringList>
#include <memory>
#include <vector>

class QCommandLineParser;

namespace store {
class Database;
}

namespace app {

// One kind of WHAT that `export` writes: a stored table now; each report joins as one more
// source, taking the options its own command takes and building its sheet with the report's
// builder.
class ExportSource {
  public:
    virtual ~ExportSource() = default;
    // WHAT and its words as the command's help shows them.
    virtual QString usage() const = 0;
    // Whether WHAT names this source.
    virtual bool takes(const QString &what) const = 0;
    // Declares the options of its own (every source's options are declared, each once).
    virtual void declare(QCommandLineParser &) const {}
    // Takes in WHAT, the words after it and the options; an empty text when they make sense.
    virtual QString accept(const QStringList &words, const QCommandLineParser &parser) = 0;
    // The sheet to write; throws store::Error when the store cannot be read.
    virtual exporting::Sheet sheet(store::Database &db) = 0;
};

// Every source `export` knows; a new one is added here with one line.
std::vector<std::unique_ptr<ExportSource>> exportSources();

} // namespace app
