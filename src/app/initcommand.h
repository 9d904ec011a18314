#pragma once

#include "app/command.h"

namespace app {

// `init`: opening the store is all it does, so a data folder without one gets a new store with
// the installation defaults.
class InitCommand : public Command {
  public:
    QString name() const override { return QStringLiteral("init"); }
    QString description() const override {
        return QStringLiteral(
            "在数据文件夹中建立新的数据库 / create a new store in the data folder");
    }
    void declare(QCommandLineParser &) const override {}
    QString accept(const QCommandLineParser &) override { return {}; }
    int run(store::Database &, QTextStream &, QTextStream &) override { return kDone; }
};

} // namespace app
