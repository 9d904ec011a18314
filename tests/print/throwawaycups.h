#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A CUPS scheduler of the test's own, in a temporary folder with its own configuration, socket
// and spool, with CUPS-PDF queues whose PDF files land in the same folder. The system's own
// printing is left alone: the scheduler runs in a private mount namespace in which the folder's
// configuration stands in for /etc/cups, where CUPS-PDF reads its settings.
class ThrowawayCups {
  public:
    ThrowawayCups() = default;
    ~ThrowawayCups();
    ThrowawayCups(const ThrowawayCups &) = delete;
    ThrowawayCups &operator=(const ThrowawayCups &) = delete;

    // Starts the scheduler with a CUPS-PDF queue for each name, the last one the default.
    // Returns an empty text when it runs, else why it cannot run here.
    QString start(const QStringList &queues);
    // What clients give as CUPS_SERVER to reach it.
    QString server() const;
    // Whether every job sent has been printed.
    bool idle() const;
    // The PDF files CUPS-PDF has written.
    QStringList printedFiles() const;

  private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString writeConfiguration();
    QString run(const QString &program, const QStringList &arguments, QString *out = nullptr) const;
    QString logTail() const;

    QTemporaryDir m_dir;
    QProcess m_cupsd;
};
