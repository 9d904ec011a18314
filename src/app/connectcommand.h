#pragma once

#include "app/command.h"

namespace app {

// `connect ADDRESS`: this desk works on the store of a PostgreSQL server from now on, the address
// kept in the data folder, so that the program started from the menu opens it without options;
// `connect --file` goes back to the data folder's own store file. The server's store is opened
// first, as the program opens it (an empty database gets the program's tables and installation
// defaults), and the address is kept only when it opens.
class ConnectCommand : public Command {
  public:
    QString name() const override { return QStringLiteral("connect"); }
    QString description() const override;
    void declare(QCommandLineParser &parser) const override;
    QString accept(const QCommandLineParser &parser) override;
    bool opensStore() const override { return false; }
    int runUnopened(const QString &dataDir, QTextStream &out, QTextStream &err) override;
    int run(store::Database &, QTextStream &, QTextStream &) override { return kDone; }

  private:
    store::Address m_address;
};

} // namespace app
