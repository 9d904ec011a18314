#pragma once

#include "app/command.h"
#include "settle/core/summary.h"

namespace app {

// `summary distribution|fees --to yyyy-MM-dd [--material NAME]`: runs the distribution or the fee
// summary over all open contracts with the stored method, as the summary window does for its
// unfiltered list, and writes its lines as CSV (the fee summary's rent limited to one material
// with --material).
class SummaryCommand : public Command {
  public:
    QString name() const override { return QStringLiteral("summary"); }
    QString description() const override;
    void declare(QCommandLineParser &parser) const override;
    QString accept(const QCommandLineParser &parser) override;
    int run(store::Database &db, QTextStream &out, QTextStream &err) override;

  private:
    settle::SummaryRequest m_request;
};

} // namespace app
