#pragma once

#include "app/command.h"

namespace backup {
struct Result;
}

namespace app {

// What `backup` and `restore` share: one archive named on the command line and the option to
// take the pictures along.
class ArchiveCommand : public Command {
  public:
    QString accept(const QCommandLineParser &parser) override;
    bool worksOnFiles() const override { return true; }

  protected:
    // Declares the archive argument, described as `archive`, and the picture option described
    // as `pictures`.
    static void declareArchive(QCommandLineParser &parser, const QString &archive,
                               const QString &pictures);
    // The message (and its note under it) on standard output when done; otherwise the message and
    // the reason under it on standard error. Returns the exit status.
    static int report(const backup::Result &result, QTextStream &out, QTextStream &err);

    QString m_archive;
    bool m_pictures = false;
};

// `backup FILE.zip [--pictures]`: backs the data folder up as the window does, replacing an
// archive of that name without asking, so that it can run unattended.
class BackupCommand : public ArchiveCommand {
  public:
    QString name() const override { return QStringLiteral("backup"); }
    QString description() const override;
    void declare(QCommandLineParser &parser) const override;
    int run(store::Database &db, QTextStream &out, QTextStream &err) override;
};

// `restore FILE.zip [--pictures]`: restores the data folder from the archive without asking;
// a restore that fails changes nothing. It replaces the data only while no window works on it.
class RestoreCommand : public ArchiveCommand {
  public:
    QString name() const override { return QStringLiteral("restore"); }
    QString description() const override;
    bool holdsFolder() const override { return true; }
    void declare(QCommandLineParser &parser) const override;
    int run(store::Database &db, QTextStream &out, QTextStream &err) override;
    // A store the program refuses to open is what a restore is most wanted for.
    int runWithoutStore(const QString &dataDir, const store::Error &why, QTextStream &out,
                        QTextStream &err) override;
};

} // namespace app
