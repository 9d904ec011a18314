#pragma once

#include "common/core/outcome.h"
#include "master/core/contract.h"
#include "store/rowasread.h"

#include <QDate>
#include <QString>

namespace store {
class Database;
}

namespace entry {

// What the user enters for one movement of material.
struct MovementInput {
    QDate date;          // datea
    double quantity = 0; // a1: positive when issued to the customer, negative when returned
    double items = 0;    // a6: the optional item count of the same movement
    double stopDays = 0; // a8: days without rent in the interval that ends on this date
};

// The entry a refusal is about. The screen puts the focus there; refused stop days go back to
// 0, and a date outside the contract goes back to the date the row had when the entry began.
enum class MovementBox { None, Quantity, Price, StopDays, Date };

// What a save came to: stored (with the row's key), or refused with the message to show.
struct MovementSave {
    QString message;
    MovementBox box = MovementBox::None;
    qint64 rowId = -1;
    // A save refused because another desk changed or deleted the row leaves the edit: the
    // window shows the row as it is now.
    bool stayInMode = true;

    bool ok() const { return message.isEmpty(); }
};

// The movements of one contract: the save tests, in the order the user meets them, and the
// rows written. A row is never stored half-tested: the tests and the write are one transaction,
// so a row another desk writes meanwhile counts. Only a user with the entry right writes; every
// value is bound.
class MovementBook {
  public:
    MovementBook(store::Database &db, master::Contract contract);

    const master::Contract &contract() const { return m_contract; }

    // A new row of a material, priced from the catalogue.
    MovementSave add(const QString &material, const MovementInput &input);
    // An edit keeps the row's customer, contract, material and price. Stop days are tested only
    // when the row had none before: a row that already declared them keeps its right to them.
    MovementSave update(const store::RowAsRead &row, const MovementInput &input);
    common::Outcome remove(const store::RowAsRead &row);

  private:
    bool inPeriod(const QDate &date) const;
    MovementSave check(const QString &material, double price, const MovementInput &input,
                       bool firstRowTest, bool stopDayTest) const;

    store::Database &m_db;
    master::Contract m_contract;
};

} // namespace entry
