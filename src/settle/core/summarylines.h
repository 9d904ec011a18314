#pragma once

// What sets the two summaries apart: the table they fill and how a contract becomes a line.

#include "settle/core/contractlist.h"
#include "settle/core/contracttotals.h"
#include "settle/core/statementrow.h"
#include "settle/core/summary.h"

#include <QVariantHash>

namespace settle {

// What one contract's line is made from.
struct ContractFigures {
    const master::Contract &contract;
    const QList<StatementRow> &rows; // its statement, computed alone
    const ContractTotals &totals;
    const QStringList &catalogue; // material names in catalogue order
};

struct SummaryDescription {
    QString table;
    bool takesMaterialChoice; // the rent may be limited to one material
    // The line's values by column; a column it does not name stays empty.
    QVariantHash (*line)(const ContractFigures &figures);
};

// 材料分布表: per catalogue material the quantity held and its price, the daily and the accumulated
// rent, payments and the receivable.
extern const SummaryDescription kDistributionSummary;
// 租赁费用结算表: the rent, repairs, compensation, deposits and rent paid by bank and in cash, and
// the receivable.
extern const SummaryDescription kFeeSummary;

// The description of a kind of summary.
const SummaryDescription &summaryDescription(SummaryKind kind);

} // namespace settle
