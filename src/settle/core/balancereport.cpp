/*
 * Builds the printed balance list from the rows the last count stored in czbtem: the order picks
 * one of two templates, and the rows are bound as the dataset Query2.
 */
#include "settle/core/balancereport.h"

#include "store/resultset.h"

namespace settle {

print::Report balanceReport(store::Database &db, BalanceOrder order) {
    const store::ResultSet rows(db, QStringLiteral("czbtem"));
    print::Report report(order == BalanceOrder::Material
                             ? QStringLiteral(":/settle/templates/balance_by_material.json")
                             : QStringLiteral(":/settle/templates/balance_by_customer.json"));
    report.setDataset(QStringLiteral("Query2"),
                      std::make_unique<print::RowsDataset>(rows.fields(), rows.rowValues()));
    return report;
}

} // namespace settle
