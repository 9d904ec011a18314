#pragma once

#include "common/core/outcome.h"
#include "master/core/contract.h"
#include "store/rowasread.h"
#include "store/selection.h"

namespace store {
class Database;
}

namespace master {

using common::Outcome;

// The rules of customers and contracts. Every transaction table refers to a contract by
// its number and to its customer by name, so the number stays unique, renames reach the
// five dependent tables, and the period always covers the stored movements. Only a user with
// the entry right writes; each write checks and writes in one transaction.
class Contracts {
  public:
    explicit Contracts(store::Database &db) : m_db(db) {}

    Outcome add(const Contract &contract);
    // `before` is the row as it was when the edit began.
    Outcome update(const store::RowAsRead &row, const Contract &before, const Contract &edited);

    // The refusal for deleting this contract, empty when it may go.
    static QString deletionRefusal(const Contract &contract);
    bool hasMovements(const QString &number) const;
    // Deletes the contract; with its transactions, also its movements, deposits and rent
    // payments. Its repair and compensation lines always stay. Refused when the contract is open
    // by now, or when movements came while the user was asked without them.
    Outcome remove(const store::RowAsRead &row, const QString &number, bool withTransactions);

    // The contracts whose customer name or contract number contains a text; all of them for an
    // empty one.
    static store::Selection search(const QString &text);

  private:
    Outcome checkEntries(const Contract &contract) const;
    store::Database &m_db;
};

} // namespace master
