#pragma once

#include "app/command.h"

namespace app {

// `stock`: counts the stock of every catalogue material as the stock window does when it opens,
// and writes the catalogue's lines (namea, kc, kc1, nowkc) as CSV.
class StockCommand : public Command {
  public:
    QString name() const override { return QStringLiteral("stock"); }
    QString description() const override;
    void declare(QCommandLineParser &parser) const override;
    QString accept(const QCommandLineParser &parser) override;
    int run(store::Database &db, QTextStream &out, QTextStream &err) override;
};

} // namespace app
