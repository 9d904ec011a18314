#pragma once

#include "app/command.h"

namespace app {

// `check`: reads the store without changing it and lists, one line each, what the program would
// refuse or get wrong; exit status 1 when anything is found.
class CheckCommand : public Command {
  public:
    QString name() const override { return QStringLiteral("check"); }
    QString description() const override;
    void declare(QCommandLineParser &) const override {}
    QString accept(const QCommandLineParser &parser) override;
    store::Database::Mode storeMode() const override { return store::Database::Mode::Inspect; }
    int run(store::Database &db, QTextStream &out, QTextStream &err) override;
};

} // namespace app
