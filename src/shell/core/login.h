#pragma once

#include <QString>
#include <QStringList>

namespace store {
class Database;
}

namespace shell {

// The login rule: with one account (or none) the password alone decides; with several,
// name and password must both match. Three failures in a row end the program.
class LoginGate {
  public:
    enum class Outcome { LoggedIn, TryAgain, GiveUp };
    struct Result {
        Outcome outcome;
        QString userName; // of the account that logged in
        QString right;
        QString message; // what to tell the user after a failure that still leaves a chance
    };

    static constexpr int kAttempts = 3;

    explicit LoginGate(store::Database &db) : m_db(db) {}

    QStringList userNames() const;
    // A single account is not chosen by name.
    bool asksForName() const { return userNames().size() >= 2; }
    Result attempt(const QString &name, const QString &password);
    void reset() { m_failures = 0; }

  private:
    store::Database &m_db;
    int m_failures = 0;
};

} // namespace shell
