/*
 * Builds a statement's heading, period line and money figures from its contract, request and rows.
 * printedFigures combines totalRent, amountDue and the contract's printed extras into what the
 * print shows.
 */
#include "settle/core/statementfigures.h"

#include "settle/core/contractextras.h"
#include "store/database.h"

namespace settle {

QString statementCaption(const master::Contract &contract) {
    return QStringLiteral("现在显示的是\"%1\"合同号是\"%2\"的数据")
        .arg(contract.customer.trimmed(), contract.number.trimmed());
}

QString sumText(double value) {
    // The 'g' format with 15 significant digits drops trailing zeros, so 1250.50 shows as 1250.5.
    // It uses exponent form only for very large or very small values.
    return QString::number(value, 'g', 15);
}

QString periodText(const QDate &start, const QDate &cutOff) {
    return QStringLiteral("日期从%1到%2止").arg(store::dateText(start), store::dateText(cutOff));
}

double totalRent(const QList<StatementRow> &rows) {
    double total = 0;
    for (const StatementRow &row : rows)
        total += row.rent;
    return total;
}

// For example, rent 1000, deposits 300, rent paid 200, repairs 50, compensation 0 and an extra
// charge of 20 give 1000 − 300 − 200 + 50 + 0 + 20 = 570.
double amountDue(double totalRent, const Charges &charges, double extraCharge) {
    return totalRent - charges.deposits - charges.rentPaid + charges.repairs +
           charges.compensation + extraCharge;
}

PrintedFigures printedFigures(store::Database &db, const OpenedStatement &statement) {
    const ContractExtras extras = printedExtras(db, statement.contract);
    const Charges &charges = statement.charges;
    // What the customer owes is a figure of the whole contract: the rent of one material set
    // against all the contract's payments would be no amount anybody owes.
    const bool wholeContract = statement.request.material.isEmpty();
    // The amount is computed for a one-material statement too, but is then dropped as nullopt.
    const double due = amountDue(totalRent(statement.result.rows), charges, extras.chargeAmount);
    return {periodText(statement.request.start, statement.request.cutOff),
            charges.deposits,
            charges.rentPaid,
            charges.repairs,
            charges.compensation,
            extras.chargeName,
            extras.chargeAmount,
            wholeContract ? std::optional(due) : std::nullopt,
            extras.remark};
}

} // namespace settle
