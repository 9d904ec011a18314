#pragma once

#include "app/command.h"
#include "import/core/importtables.h"

namespace app {

// `import-tables FOLDER`: brings the records of an earlier installation in from its Paradox table
// files, into a new or freshly initialised store, and prints what it brought.
class ImportTablesCommand : public Command {
  public:
    QString name() const override { return QStringLiteral("import-tables"); }
    QString description() const override;
    void declare(QCommandLineParser &parser) const override;
    QString accept(const QCommandLineParser &parser) override;
    // The files are read and checked before the store is opened, so that a data folder without
    // a store stays without one when they cannot be imported.
    int prepare(QTextStream &out, QTextStream &err) override;
    int run(store::Database &db, QTextStream &out, QTextStream &err) override;

  private:
    QString m_folder;
    importer::FolderTables m_read;
};

} // namespace app
