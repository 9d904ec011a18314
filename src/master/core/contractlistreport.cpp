/*
 * Builds the printed contract list by selecting `sp2` with the contract window's search, passing
 * the rows to the report as dataset Query1, and adding the company titles.
 */
#include "master/core/contractlistreport.h"

#include "master/core/contracts.h"
#include "print/core/companytitles.h"
#include "print/core/templates.h"
#include "store/resultset.h"

namespace master {

print::Report contractListReport(store::Database &db, const QString &search) {
    const store::ResultSet rows(db, QStringLiteral("sp2"), Contracts::search(search));
    print::Report report(print::templates::contractList);
    report.setDataset(QStringLiteral("Query1"),
                      std::make_unique<print::RowsDataset>(rows.fields(), rows.rowValues()));
    print::addCompanyTitles(report, db);
    return report;
}

} // namespace master
