/*
 * Opens a named PostgreSQL connection and, when opening fails, removes that name again before
 * throwing.
 */
#include "store/serverconnection.h"

#include "store/database.h"

#include <QSqlError>

namespace store {

QSqlDatabase openServerConnection(const Address &address, const QString &connectionName) {
    // Checked first, so a missing driver is reported apart from a server that cannot be reached.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        throw Error(
            QStringLiteral("不能使用数据库服务器上的数据 %1：本机没有安装 Qt 的 PostgreSQL "
                           "数据库驱动。请安装它（Debian 的软件包 libqt6sql6-psql）后再试。")
                .arg(address.shown()));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(address.host());
    db.setPort(address.port());
    db.setDatabaseName(address.database());
    db.setUserName(address.user());
    db.setPassword(address.password());
    db.setConnectOptions(address.options().join(QLatin1Char(';')));
    if (!db.open()) {
        // The server's message is read before the handle is dropped, and the local copy is cleared
        // before removeDatabase so no connection stays in use under the name and a later attempt
        // can register it again.
        const QString why = db.lastError().databaseText().trimmed();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw Error(QStringLiteral("无法连接数据库服务器上的数据 %1：请检查地址是否写对、服务器是否"
                                   "在运行、网络是否通畅，以及这台电脑能否以该用户登录服务器（密码"
                                   "放在 ~/.pgpass 或环境变量 PGPASSWORD 中）。（%2）")
                        .arg(address.shown(), why),
                    {}, Error::Kind::Failure, 0, why);
    }
    return db;
}

} // namespace store
