#pragma once

#include "store/database.h"

#include <QString>

class QCommandLineParser;
class QTextStream;

namespace app {

// Exit statuses of every command.
enum ExitStatus { kDone = 0, kRefused = 1, kUsage = 2 };

// One headless command: its words on the command line and what it does on the data folder's
// store. It calls the same service a window calls; it never repeats a step of it.
class Command {
  public:
    virtual ~Command() = default;

    virtual QString name() const = 0;
    // One line for the list of commands, in Chinese and English.
    virtual QString description() const = 0;
    // Whether it draws pages (a PDF file), which takes Qt's fonts and so a GUI application.
    virtual bool drawsPages() const { return false; }
    // Declares the command's arguments and options.
    virtual void declare(QCommandLineParser &parser) const = 0;
    // Takes in the parsed words; an empty text when they make sense, else what is wrong.
    virtual QString accept(const QCommandLineParser &parser) = 0;
    // Work that needs no store, done before the store is opened (or created), so that a refusal
    // here leaves the data folder as it was; kDone to go on.
    virtual int prepare(QTextStream &, QTextStream &) { return kDone; }
    // Whether the program opens the store for it. One that opens stores of its own (connect,
    // copy-store) runs in runUnopened instead, on the data folder.
    virtual bool opensStore() const { return true; }
    virtual int runUnopened(const QString &, QTextStream &, QTextStream &) { return kDone; }
    // How the command opens the store; most may create a new one.
    virtual store::Database::Mode storeMode() const { return store::Database::Mode::Open; }
    // Whether it works on the store's file as a whole (backup, restore) rather than on its rows:
    // such a command runs on the store as it is, without the upgrade and outside a transaction.
    // The others run, upgrade included, in one transaction that a refusal undoes, so that a
    // refused command leaves the store's bytes as they were.
    virtual bool worksOnFiles() const { return false; }
    // Whether it needs the data folder to itself (see store::FolderLock): refused while the
    // windows or another such command hold it.
    virtual bool holdsFolder() const { return false; }
    // Runs when the store cannot be opened at all (`why` says what is wrong with it); by default
    // the command is refused with that reason.
    virtual int runWithoutStore(const QString &dataDir, const store::Error &why, QTextStream &out,
                                QTextStream &err);
    // Runs on the open store; a refusal goes to `err` with the exit status kRefused.
    virtual int run(store::Database &db, QTextStream &out, QTextStream &err) = 0;
};

} // namespace app
