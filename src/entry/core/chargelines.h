#pragma once

#include "common/core/outcome.h"
#include "entry/core/chargekind.h"
#include "master/core/contract.h"
#include "store/rowasread.h"
#include "store/selection.h"

#include <optional>

namespace store {
class Database;
}

namespace entry {

// The boxes of a statement line that a save tests, in the order it tests them.
enum class ChargeBox { Reason, Quantity, Price };

// A statement line as its boxes hold it.
struct ChargeEntry {
    QString material;
    QString reason;
    QString quantity;
    QString price;
};

// A statement line that passed the save tests.
struct ChargeLine {
    QString material; // namea
    QString reason;   // a1
    double quantity;  // a2
    double price;     // a3

    // a4: the plain product, never rounded, so a stored line always has a4 = a2 × a3.
    double amount() const { return quantity * price; }
};

// What the save tests made of an entry: the line, or the first refusal and the box at fault.
struct ChargeCheck {
    std::optional<ChargeLine> line;
    QString refusal;
    ChargeBox box = ChargeBox::Reason;
};

// The repair-fee or compensation lines of contracts: one implementation for both tables,
// told apart by their kind. Only a user with the entry right writes.
class ChargeLines {
  public:
    ChargeLines(store::Database &db, const ChargeKind &kind) : m_db(db), m_kind(kind) {}

    // Reason, quantity and price are required; a quantity or price that shows as an empty box
    // (0, or too small for the decimals shown) reads as missing; text that is no number and a
    // number larger than a box takes are refused too.
    static ChargeCheck check(const ChargeEntry &entry);
    // The amount the boxes come to; none while either holds no number.
    static std::optional<double> amountOf(const QString &quantity, const QString &price);

    // The lines of a contract, by its number alone, in the order they were entered.
    static store::Selection linesOf(const master::Contract &contract);

    common::Outcome add(const master::Contract &contract, const ChargeLine &line);
    // The line keeps its customer and contract.
    common::Outcome update(const store::RowAsRead &row, const ChargeLine &line);
    common::Outcome remove(const store::RowAsRead &row);

  private:
    store::Database &m_db;
    const ChargeKind &m_kind;
};

} // namespace entry
