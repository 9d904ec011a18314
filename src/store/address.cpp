/*
 * Turns a PostgreSQL URL into the parts and libpq option words the driver needs, and reads or
 * writes a data folder's one-line address file. parse trims the text, checks the scheme, fragment,
 * database name and each query option, quotes every option value and adds a connect timeout when
 * none is given. keptAddress treats a missing file as the store file, and keepAddress removes the
 * file for a store-file address or replaces it whole for a server one.
 */
#include "store/address.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>

namespace store {
namespace {

const QString kExample =
    QStringLiteral("postgresql://用户名@服务器[:端口]/数据库名[?sslmode=require]");

// A desk waits this long, in seconds, for a server that does not answer, then says so.
constexpr int kConnectTimeout = 10;

// libpq's option words are quoted as its connection strings quote them.
QString quoted(const QString &value) {
    // Backslashes are doubled before quotes are escaped, so the backslash put before a quote is
    // not doubled in turn: a'b\c becomes 'a\'b\\c'.
    QString text = value;
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

std::optional<Address> Address::parse(const QString &text, QString *problem) {
    const QString given = text.trimmed();
    // Shows the trimmed address with its password removed, or the raw text when trimming left
    // nothing; it returns an empty optional, so each failed check ends parse through it.
    const auto refuse = [&](const QString &why) {
        *problem =
            QStringLiteral("数据库地址“%1”不能用：%2。地址的写法是 %3")
                .arg(given.isEmpty() ? text : QUrl(given).toDisplayString(QUrl::RemovePassword),
                     why, kExample);
        return std::nullopt;
    };
    const QUrl url(given, QUrl::StrictMode);
    if (given.isEmpty())
        return refuse(QStringLiteral("地址是空的"));
    if (!url.isValid())
        return refuse(url.errorString());
    if (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres"))
        return refuse(QStringLiteral("只能使用 PostgreSQL 数据库，地址以 postgresql:// 开头"));
    if (url.hasFragment())
        return refuse(QStringLiteral("地址中不能有 #"));

    Address address;
    address.m_text = given;
    address.m_host = url.host(QUrl::FullyDecoded);
    address.m_port = url.port(-1);
    address.m_user = url.userName(QUrl::FullyDecoded);
    address.m_password = url.password(QUrl::FullyDecoded);
    // The path keeps its leading slash: /rent gives rent, while /a/b leaves a slash and is refused
    // below.
    address.m_database = url.path(QUrl::FullyDecoded).mid(1);
    if (address.m_database.isEmpty() || address.m_database.contains(QLatin1Char('/')))
        return refuse(QStringLiteral("地址中缺少数据库名"));

    // Option keys may hold only lower-case letters and underscores, such as sslmode or
    // connect_timeout; a digit or upper-case letter is refused.
    static const QRegularExpression word(QStringLiteral("^[a-z_]+$"));
    bool timeoutGiven = false;
    for (const auto &[key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (!word.match(key).hasMatch())
            return refuse(QStringLiteral("不认识的选项“%1”").arg(key));
        // Qt's driver hands the options to libpq separated by ";".
        if (value.contains(QLatin1Char(';')))
            return refuse(QStringLiteral("选项 %1 的值中不能有分号").arg(key));
        timeoutGiven = timeoutGiven || key == QLatin1String("connect_timeout");
        address.m_options << key + QLatin1Char('=') + quoted(value);
    }
    // A timeout given in the query wins; otherwise this default is appended after the user's
    // options.
    if (!timeoutGiven)
        address.m_options << QStringLiteral("connect_timeout=%1").arg(kConnectTimeout);
    return address;
}

QString Address::shown() const {
    return QUrl(m_text).toDisplayString(QUrl::RemovePassword);
}

std::optional<Address> keptAddress(const QString &dataDir, QString *problem) {
    QFile file(QDir(dataDir).filePath(QLatin1String(kAddressFile)));
    // A missing file is no error: the default Address stands for the store file, and problem is
    // left untouched.
    if (!file.exists())
        return Address();
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("无法读取数据库地址文件 %1（%2）")
                       .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(file.readAll()).trimmed();
    const std::optional<Address> address = Address::parse(text, problem);
    if (!address)
        *problem = QStringLiteral("数据库地址文件 %1 中的%2")
                       .arg(QDir::toNativeSeparators(file.fileName()), *problem);
    return address;
}

QString keepAddress(const QString &dataDir, const Address &address) {
    const QString path = QDir(dataDir).filePath(QLatin1String(kAddressFile));
    if (!address.isServer()) {
        if (QFile::exists(path) && !QFile::remove(path))
            return QStringLiteral("无法删除数据库地址文件 %1").arg(QDir::toNativeSeparators(path));
        return {};
    }
    // QSaveFile writes to a temporary file and replaces the old one only at commit, so a failed
    // write leaves the earlier address in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(address.text().toUtf8() + '\n') < 0 || !file.commit())
        return QStringLiteral("无法写入数据库地址文件 %1（%2）")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}

} // namespace store
