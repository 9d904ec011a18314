#pragma once

#include "app/exportsource.h"

namespace app {

// `export TABLE`: a stored table by its exact name, every row in natural order, with the
// columns, captions and display formats of the program's grid that shows it; a table no grid
// shows (dwm, srf) with all its columns under their own names.
class TableExport : public ExportSource {
  public:
    QString usage() const override;
    bool takes(const QString &what) const override;
    QString accept(const QStringList &words, const QCommandLineParser &parser) override;
    std::optional<exporting::Sheet> sheet(store::Database &db, QString *refusal) override;

  private:
    QString m_table;
};

} // namespace app
