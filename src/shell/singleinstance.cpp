/*
 * Keeps one running copy per data folder. The constructor derives both the folder lock and a
 * local-socket name from the folder's canonical path. takeFolder tries the lock, and when another
 * copy holds it, knocks on that copy's socket. listen opens this copy's socket, and each incoming
 * connection raises activationRequested once; nothing the caller writes is read.
 */
#include "shell/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace shell {
namespace {

constexpr int kAskAttempts = 20; // the first copy may still be starting: ask for two seconds

// canonicalFilePath resolves links but is empty for a path that does not exist, so such a folder
// falls back to its absolute path.
QString canonical(const QString &dataDir) {
    const QString path = QFileInfo(dataDir).canonicalFilePath();
    return path.isEmpty() ? QDir(dataDir).absolutePath() : path;
}

} // namespace

SingleInstance::SingleInstance(const QString &dataDir, QObject *parent)
    : QObject(parent), m_lock(canonical(dataDir)) {
    const QByteArray folder = canonical(dataDir).toUtf8();
    // The name is "rental-" plus the first 16 hex digits of the path's SHA-1, a fixed length
    // whatever the path, so two spellings of one folder meet on one socket.
    m_name = QStringLiteral("rental-") +
             QString::fromLatin1(
                 QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::takeFolder() {
    if (m_lock.tryTake())
        return true;
    // The answer from the running copy does not change the result: false only means the lock was
    // not taken.
    askRunningCopy();
    return false;
}

bool SingleInstance::askRunningCopy() {
    for (int attempt = 0; attempt < kAskAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(m_name);
        if (socket.waitForConnected(100)) {
            socket.write("front");
            socket.waitForBytesWritten(500);
            socket.disconnectFromServer();
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

void SingleInstance::listen() {
    m_server = new QLocalServer(this);
    // A copy that crashed leaves its socket file behind; nobody answers on it any more.
    QLocalServer::removeServer(m_name);
    m_server->listen(m_name);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            emit activationRequested();
        }
    });
}

} // namespace shell
