#pragma once

#include "common/core/outcome.h"
#include "entry/core/paymentkind.h"
#include "master/core/contract.h"
#include "store/rowasread.h"
#include "store/selection.h"

#include <optional>

namespace store {
class Database;
}

namespace entry {

inline const QString kCash = QStringLiteral("现金");
inline const QString kBank = QStringLiteral("银行");

// A payment as the screen holds it: the amount as its box holds it.
struct PaymentEntry {
    QDate date;
    QString type;
    QString amount;
};

// A payment that passed the save test.
struct Payment {
    QDate date;    // datea
    QString type;  // lx: cash or bank
    double amount; // a1; negative for a refund
};

// What the save test made of an entry: the payment, or why it was refused.
struct PaymentCheck {
    std::optional<Payment> payment;
    QString refusal;
};

// The deposits or rent payments of contracts: one implementation for both tables, told apart
// by their kind. Only a user with the entry right writes.
class Payments {
  public:
    Payments(store::Database &db, const PaymentKind &kind) : m_db(db), m_kind(kind) {}

    // A new payment is made today, in cash.
    static PaymentEntry proposed();
    // The amount is required and may be negative; an amount that shows as an empty box (0, or
    // less than a cent) reads as missing; text that is no number and a number larger than a box
    // takes are refused too.
    PaymentCheck check(const PaymentEntry &entry) const;

    // The contracts the screen lists, settled ones too: those whose customer or number contains
    // the search text; all of them when the text is empty or matches none.
    store::Selection contracts(const QString &search) const;
    // The payments of a contract, in the order they were entered.
    static store::Selection paymentsOf(const master::Contract &contract);

    common::Outcome add(const master::Contract &contract, const Payment &payment);
    // The payment keeps its customer and contract.
    common::Outcome update(const store::RowAsRead &row, const Payment &payment);
    common::Outcome remove(const store::RowAsRead &row);

  private:
    store::Database &m_db;
    const PaymentKind &m_kind;
};

} // namespace entry
