#pragma once

#include "app/command.h"

namespace app {

// `copy-store --to ADDRESS`: copies the data folder's store file into an empty store on a
// PostgreSQL server; `copy-store --from ADDRESS`: copies a server's store into a new store file
// in the data folder. The copy is one transaction of the target (it holds all of it or nothing),
// a target that holds records already is refused, and the target is checked afterwards as
// `check` checks a store, its findings listed.
class CopyStoreCommand : public Command {
  public:
    QString name() const override { return QStringLiteral("copy-store"); }
    QString description() const override;
    void declare(QCommandLineParser &parser) const override;
    QString accept(const QCommandLineParser &parser) override;
    bool opensStore() const override { return false; }
    int runUnopened(const QString &dataDir, QTextStream &out, QTextStream &err) override;
    int run(store::Database &, QTextStream &, QTextStream &) override { return kDone; }

  private:
    int toServer(const QString &dataDir, QTextStream &out, QTextStream &err);
    int fromServer(const QString &dataDir, QTextStream &out, QTextStream &err);

    store::Address m_server;
    bool m_toServer = true;
};

} // namespace app
