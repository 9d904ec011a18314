/*
 * Parses and runs `connect`: accept() checks that exactly one of an address or --file was given
 * and keeps the address, then runUnopened() is called without the store open. It tries the server
 * store, records the choice in the data folder through store::keepAddress and reports it. A
 * default-constructed address is what --file leaves, and for it the output takes the branch naming
 * the folder's own file.
 */
#include "app/connectcommand.h"

#include "common/core/storeerror.h"
#include "store/upgrade.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace app {

QString ConnectCommand::description() const {
    return QStringLiteral("让这台电脑使用数据库服务器上的数据（--file：重新使用数据文件夹中的数据库"
                          "文件） / work on a store on a PostgreSQL server (--file: on the data "
                          "folder's own file again)");
}

void ConnectCommand::declare(QCommandLineParser &parser) const {
    parser.addPositionalArgument(
        QStringLiteral("地址"),
        QStringLiteral("数据库服务器上的数据 / the server store: "
                       "postgresql://用户名@服务器[:端口]/数据库名[?sslmode=require]"),
        QStringLiteral("[地址]"));
    parser.addOption({QStringLiteral("file"),
                      QStringLiteral("重新使用数据文件夹中的数据库文件 / use the data folder's own "
                                     "store file again")});
}

QString ConnectCommand::accept(const QCommandLineParser &parser) {
    const QStringList words = parser.positionalArguments();
    const bool file = parser.isSet(QStringLiteral("file"));
    // Exactly one target is allowed: `connect ADDRESS --file` counts 2 and a bare `connect` counts
    // 0, and both are refused.
    if (words.size() + (file ? 1 : 0) != 1)
        return QStringLiteral("connect 需要一个数据库地址，或者 --file (connect takes an address, "
                              "or --file)");
    if (file) {
        m_address = store::Address();
        return {};
    }
    QString problem;
    const auto address = store::Address::parse(words.constFirst(), &problem);
    if (!address)
        return problem;
    m_address = *address;
    return {};
}

int ConnectCommand::runUnopened(const QString &dataDir, QTextStream &out, QTextStream &err) {
    const QString folder = QDir::toNativeSeparators(QDir(dataDir).absolutePath());
    // The server store is opened and its schema upgraded before the address is kept, so an address
    // that cannot be opened never becomes the folder's choice.
    if (m_address.isServer()) {
        try {
            store::Database db(dataDir, store::Database::Mode::Open, m_address);
            store::Transaction transaction(db);
            store::upgradeSchema(db);
            transaction.commit();
        } catch (const store::Error &error) {
            err << common::storeErrorText(QStringLiteral("打开服务器上的数据"), error) << Qt::endl;
            return kRefused;
        }
    }
    // This is reached for --file too, where nothing is opened first.
    if (const QString problem = store::keepAddress(dataDir, m_address); !problem.isEmpty()) {
        err << problem << Qt::endl;
        return kRefused;
    }
    if (m_address.isServer())
        out << QStringLiteral("数据文件夹 %1 的程序以后使用数据库服务器上的数据 %2。")
                   .arg(folder, m_address.shown())
            << Qt::endl;
    else
        out << QStringLiteral("数据文件夹 %1 的程序以后使用其中的数据库文件 %2。")
                   .arg(folder, QLatin1String(store::Database::kFileName))
            << Qt::endl;
    return kDone;
}

} // namespace app
