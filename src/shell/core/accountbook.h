#pragma once

#include "common/core/outcome.h"
#include "shell/core/accounts.h"

namespace store {
class Database;
}

namespace shell::accounts {

// The writes of the account window, for the account the password check let in: none is made
// unless it has the administrator right, and each checks and writes in one transaction, so the
// first account (the administrator's, first in natural order) keeps its name and right and is
// never deleted, whichever row a window believes it shows.
class AccountBook {
  public:
    AccountBook(store::Database &db, Account administrator)
        : m_db(db), m_administrator(std::move(administrator)) {}

    // Stores one field (namea, popedoma or passa) of the account with that key; a password as
    // its hash (passwordhash.h).
    common::Outcome setField(qint64 key, const QString &field, const QString &value);
    // Adds an account; name, right and password must each hold more than blanks.
    common::Outcome add(const QString &name, const QString &right, const QString &password);
    // Why the account with that key may not be deleted; empty when it may.
    QString deleteRefusal(qint64 key);
    common::Outcome remove(qint64 key);

  private:
    bool mayAdminister() const;
    bool isFirst(qint64 key);

    store::Database &m_db;
    Account m_administrator;
};

} // namespace shell::accounts
