#pragma once

#include "master/core/contract.h"

namespace store {
class Database;
}

namespace settle {

// The statement window's name for an extra charge without a name of its own.
inline const QString kOtherCharge = QStringLiteral("其它");
// What the printed statement stores and prints as the name of such a charge.
inline const QString kPrintedOtherCharge = QStringLiteral(" 其它 ");

// What a contract adds to its statement, kept in its row of sp2 so that every later statement
// of the contract has it: one extra charge (a1 name, a2 amount) and a remark (bz).
struct ContractExtras {
    QString chargeName;
    double chargeAmount = 0;
    QString remark;
};

// As the statement window shows them: a charge without a name is 其它, no amount is 0.
ContractExtras readExtras(store::Database &db, const master::Contract &contract);

// What the window stores when the user leaves a box: the name trimmed (其它 when nothing is
// left), the amount, the remark trimmed.
void storeChargeName(store::Database &db, const master::Contract &contract, const QString &name);
void storeChargeAmount(store::Database &db, const master::Contract &contract, double amount);
void storeRemark(store::Database &db, const master::Contract &contract, const QString &remark);

// As the printed statement has them: a charge without a name is stored and printed as " 其它 ",
// one without an amount is stored as 0; the remark is trimmed.
ContractExtras printedExtras(store::Database &db, const master::Contract &contract);

} // namespace settle
