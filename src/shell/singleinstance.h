#pragma once

#include "store/datafolder.h"

#include <QObject>

class QLocalServer;

namespace shell {

// One running copy per data folder, whatever path reaches it: the first start holds the folder's
// lock (store::FolderLock, which a restore takes too) and answers on a local socket; a later start
// asks it to come to the front and leaves. A lock left by a copy that died is taken over.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    explicit SingleInstance(const QString &dataDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only copy on the folder (it then holds the lock); otherwise the
    // running copy has been asked to come forward.
    bool takeFolder();
    // Starts answering later starts.
    void listen();

  signals:
    void activationRequested();

  private:
    bool askRunningCopy();

    QString m_name;
    store::FolderLock m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace shell
