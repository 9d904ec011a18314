/*
 * Builds the printed stock list from sp1 as stored, loading every row into the template's Query1
 * dataset without recomputing any figure.
 */
#include "settle/core/stockreport.h"

#include "store/resultset.h"

namespace settle {

print::Report stockReport(store::Database &db) {
    const store::ResultSet catalogue(db, QStringLiteral("sp1"));
    print::Report report(QStringLiteral(":/settle/templates/stock_list.json"));
    report.setDataset(QStringLiteral("Query1"), std::make_unique<print::RowsDataset>(
                                                    catalogue.fields(), catalogue.rowValues()));
    return report;
}

} // namespace settle
