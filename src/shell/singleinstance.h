#pragma once

#include <QObject>

class QLocalServer;

namespace shell {

// One running copy per data folder: a second start asks the first to come to the front
// and then leaves.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    explicit SingleInstance(const QString &dataDir, QObject *parent = nullptr);

    // True when another copy runs on the same data folder (it has been asked to come forward).
    bool askRunningCopy();
    // Starts answering later starts.
    void listen();

  signals:
    void activationRequested();

  private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};

} // namespace shell
