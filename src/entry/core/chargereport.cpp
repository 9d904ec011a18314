/*
 * Builds the printed statement from a fixed JSON template: two text items are filled from the
 * kind, the contract's lines are bound as dataset Query1, and the company titles are added last.
 * The rows come from the same selection the window lists.
 */
#include "entry/core/chargereport.h"

#include "entry/core/chargelines.h"
#include "print/core/companytitles.h"
#include "store/resultset.h"

namespace entry {

print::Report chargeStatementReport(store::Database &db, const ChargeKind &kind,
                                    const master::Contract &contract) {
    const store::ResultSet rows(db, kind.table, ChargeLines::linesOf(contract));
    print::Report report(QStringLiteral(":/entry/templates/charge_statement.json"));
    // A template item that is missing is skipped. The title becomes a field reference into dwm,
    // e.g. [dwm.Query1."A4"] for repair.
    if (print::TextItem *title = report.design().item(QStringLiteral("Title")))
        title->text = QStringLiteral("[dwm.Query1.\"%1\"]").arg(kind.titleColumn);
    if (print::TextItem *reason = report.design().item(QStringLiteral("ReasonTitle")))
        reason->text = kind.reasonCaption;
    report.setDataset(QStringLiteral("Query1"),
                      std::make_unique<print::RowsDataset>(rows.fields(), rows.rowValues()));
    print::addCompanyTitles(report, db);
    return report;
}

} // namespace entry
