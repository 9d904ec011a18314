#pragma once

#include "app/command.h"
#include "settle/core/openstatement.h"

namespace app {

// `statement NUMA --to yyyy-MM-dd [--from yyyy-MM-dd] [--method 0|1|2]`: opens the contract's
// statement as confirming it in the chooser does (with the stored method unless --method is
// given, as a date-range statement when --from is given) and writes its rows as CSV.
class StatementCommand : public Command {
  public:
    QString name() const override { return QStringLiteral("statement"); }
    QString description() const override;
    void declare(QCommandLineParser &parser) const override;
    QString accept(const QCommandLineParser &parser) override;
    int run(store::Database &db, QTextStream &out, QTextStream &err) override;

  private:
    settle::StatementChoice m_choice;
};

} // namespace app
