#pragma once

#include "app/command.h"
#include "settle/core/openstatement.h"
#include "settle/core/printsettings.h"

#include <optional>

namespace app {

// `print-statement NUMA --to yyyy-MM-dd [--from yyyy-MM-dd] [--format 0|1|2] --pdf FILE`: opens
// the contract's statement as confirming it in the chooser does and writes the printed
// statement, in the stored format unless --format is given, as a PDF file; so statements can be
// produced in bulk at month end.
class PrintStatementCommand : public Command {
  public:
    QString name() const override { return QStringLiteral("print-statement"); }
    QString description() const override;
    bool drawsPages() const override { return true; }
    void declare(QCommandLineParser &parser) const override;
    QString accept(const QCommandLineParser &parser) override;
    int run(store::Database &db, QTextStream &out, QTextStream &err) override;

  private:
    settle::StatementChoice m_choice;
    std::optional<settle::PrintFormat> m_format;
    QString m_pdf;
};

} // namespace app
