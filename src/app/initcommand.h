#pragma once

#include "app/command.h"

#include <QCommandLineParser>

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
    QString accept(const QCommandLineParser &parser) override;
    int run(store::Database &, QTextStream &, QTextStream &) override { return kDone; }
};

inline QString InitCommand::accept(const QCommandLineParser &parser) {
    return parser.positionalArguments().isEmpty()
               ? QString()
               : QStringLiteral("init 不带参数 (init takes no arguments)");
}

} // namespace app
