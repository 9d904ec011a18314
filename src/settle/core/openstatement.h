#pragma once

// What confirming a contract in the statement chooser does: the checks with their messages, the
// sums shown beside the statement, the price refresh, and the first run of the statement.

#include "master/core/contract.h"
#include "settle/core/calculationmethod.h"
#include "settle/core/statementrun.h"

#include <QHash>
#include <optional>
#include <variant>

namespace settle {

inline const QString kNoContract = QStringLiteral("没有数据，请重新选择！");
inline const QString kNoMovements = QStringLiteral("主数据库中没有数据，无法统计！");
inline const QString kNoMovementsInRange =
    QStringLiteral("指定日期范围在数据库中没有数据，无法统计！");
inline const QString kEmptyPrice = QStringLiteral("材料单价不能为空,请重新输入！");

// The sums shown beside the statement. Rows of the other tables belong to the contract by its
// number and customer name, whatever their date or payment type.
struct Charges {
    double deposits = 0;     // sp3.a1
    double rentPaid = 0;     // sp4.a1
    double repairs = 0;      // czb1.a4
    double compensation = 0; // czb2.a4
};
Charges contractCharges(store::Database &db, const master::Contract &contract);

// The message with which the chooser refuses to open the statement, or nothing when it opens it;
// it counts the contract's movements under its customer name within the chosen period: up to
// the cut-off date for a date range (which carries in the balance from before its start), from
// the start to the cut-off date otherwise. It needs one, and one before the cut-off date; a date
// range whose contract has only movements after it (`movementsAfterCutOff`) has none in range.
std::optional<QString> statementRefusal(const QList<Movement> &movements,
                                        const master::Contract &contract, const QDate &start,
                                        const QDate &cutOff, bool dateRange,
                                        bool movementsAfterCutOff);

// The catalogue price of every material the movements use, or the empty-price message naming a
// material whose price is empty, 0, not a number or negative: copied into the movements, it
// would price them at 0.
using CataloguePrices = QHash<QString, double>;
std::variant<QString, CataloguePrices> cataloguePrices(store::Database &db,
                                                       const QList<Movement> &movements);

// Prices every movement of the contract with the catalogue's current price for its material.
void refreshPrices(store::Database &db, const master::Contract &contract);

// What the user chose: the contract, the period and, for the command line, another method.
struct StatementChoice {
    QString contract;               // the contract number
    QDate start;                    // invalid: the contract's first day
    QDate cutOff;                   // the last day charged
    bool dateRange = false;         // the period option 日期范围
    std::optional<Method> method{}; // unset: the method of the settings
};

struct OpenedStatement {
    master::Contract contract;
    Charges charges;
    StatementRequest request; // the run the statement window repeats on each activation
    StatementResult result;
};

// Opens a contract's statement: finds the open contract, reads the method, refuses with the
// chooser's message when it must, sums the charges, refreshes the prices from the catalogue,
// computes the statement and writes its work table, the writes all or nothing. Gives the
// refusal or the opened statement.
std::variant<QString, OpenedStatement> openStatement(store::Database &db,
                                                     const StatementChoice &choice);

} // namespace settle
