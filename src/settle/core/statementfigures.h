#pragma once

// The texts and amounts the statement window and the printed statement show besides the rows.

#include "settle/core/openstatement.h"

#include <optional>

namespace settle {

// The statement window's heading: 现在显示的是"甲公司"合同号是"HT001"的数据.
QString statementCaption(const master::Contract &contract);

// A sum as the statement window's boxes show it: up to 15 significant digits, no grouping.
QString sumText(double value);

// The period line of the printed statement: 日期从2024-01-01到2024-03-20止.
QString periodText(const QDate &start, const QDate &cutOff);

// The rent of the rows a statement shows, which its printed total adds up too.
double totalRent(const QList<StatementRow> &rows);

// What the customer still owes: the rent, less deposits and rent paid, plus repair fees,
// compensation and the contract's extra charge.
double amountDue(double totalRent, const Charges &charges, double extraCharge);

// The texts and amounts printed besides the rows. The amounts stay numbers, which the printed
// statement shows with two decimals and a zero (or what rounds to it) as nothing, and which a
// sheet of the statement holds as numbers.
struct PrintedFigures {
    QString period;
    double deposits = 0;
    double rentPaid = 0;
    double repairs = 0;
    double compensation = 0;
    QString chargeName;
    double chargeAmount = 0;
    std::optional<double> amountDue; // none for a statement of one material
    QString remark;
};

// The figures of an opened statement, with the contract's extras as printing stores them
// (printedExtras). The amount due counts the rent of the rows the statement shows; a statement
// of one material prints none.
PrintedFigures printedFigures(store::Database &db, const OpenedStatement &statement);

} // namespace settle
