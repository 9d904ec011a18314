#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace store {
class Database;
class ResultSet;
} // namespace store

namespace master {

inline const QString kSettled = QStringLiteral("是");
inline const QString kOpen = QStringLiteral("否");

// A customer's rental contract (a row of `sp2`). Every transaction table refers to it by its
// number and to its customer by name.
struct Contract {
    QString customer; // khm
    QString number;   // numa
    QString settled = kOpen;
    QDate begin{}; // begina
    QDate end{};   // enda
};

// The contract of a row of `sp2` as a result set holds it.
Contract contractAt(const store::ResultSet &rows, int row);

// The open (not settled) contract with this number, as the choosers list them.
std::optional<Contract> findOpenContract(store::Database &db, const QString &number);

// For a write of a contract's rows, inside its transaction: empty while the contract still has
// the customer and number the window chose it by, else the refusal that says another desk renamed
// or deleted it (so that no row is written under a name the contract no longer has).
QString contractGoneSince(store::Database &db, const Contract &contract);

} // namespace master
