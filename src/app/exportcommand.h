#pragma once

#include "app/command.h"
#include "app/exportsource.h"
#include "common/sheets/sheetfile.h"

namespace app {

// `export WHAT --xlsx FILE | --csv FILE`: writes WHAT (see exportsource.h) into an Excel workbook
// or a CSV file through the same writer as the grids' export, replacing a file of that name
// whole or leaving it as it was.
class ExportCommand : public Command {
  public:
    QString name() const override { return QStringLiteral("export"); }
    QString description() const override;
    void declare(QCommandLineParser &parser) const override;
    QString accept(const QCommandLineParser &parser) override;
    int run(store::Database &db, QTextStream &out, QTextStream &err) override;

  private:
    std::unique_ptr<ExportSource> m_source;
    QString m_path;
    exporting::FileKind m_kind = exporting::FileKind::Excel;
};

} // namespace app
