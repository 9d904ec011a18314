#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace store {

// Where a desk keeps its data: the store file of its data folder (a desk of its own), or a
// database on a PostgreSQL server that several desks share, named by libpq's address
// "postgresql://USER@HOST[:PORT]/DB[?sslmode=...]". The server's password is best left to
// libpq's password file (~/.pgpass) or its environment (PGPASSWORD), as for any PostgreSQL
// client; an address may still carry one, which is then never shown.
class Address {
  public:
    // The store file of the data folder.
    Address() = default;
    // An address typed by a user or kept in the data folder; nothing and `problem` set when it
    // is no PostgreSQL address the program can use.
    static std::optional<Address> parse(const QString &text, QString *problem);

    bool isServer() const { return !m_text.isEmpty(); }
    // The address as given, for keeping it; empty for the store file.
    QString text() const { return m_text; }
    // The address for messages: the password, if any, left out.
    QString shown() const;

    // Its parts, for the database driver; the options are libpq's "key=value" words (the
    // address's query, and a limit on the wait for a server that does not answer).
    QString host() const { return m_host; }
    int port() const { return m_port; } // -1: libpq's default
    QString database() const { return m_database; }
    QString user() const { return m_user; }
    QString password() const { return m_password; }
    QStringList options() const { return m_options; }

  private:
    QString m_text;
    QString m_host;
    int m_port = -1;
    QString m_database;
    QString m_user;
    QString m_password;
    QStringList m_options;
};

// The file of a data folder that keeps the address of the desk's store, one line; without it
// the desk works on the folder's store file.
inline constexpr const char *kAddressFile = "store.url";

// The address kept in the data folder: the store file when none is kept, nothing and `problem`
// set when the file cannot be read or holds no usable address.
std::optional<Address> keptAddress(const QString &dataDir, QString *problem);
// Keeps the address in the data folder (readable by its owner only: it may hold a password), or
// removes the kept one for the store file. Empty on success, else what went wrong.
QString keepAddress(const QString &dataDir, const Address &address);

} // namespace store
