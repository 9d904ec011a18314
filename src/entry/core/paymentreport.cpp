/*
 * Builds the printed payment list for one contract. It reads the contract's rows from the kind's
 * table, loads the payment_list template and binds its Title item to the kind's title column. It
 * then feeds the rows in as Query1 and the customer and number as a one-row Query2, before adding
 * the company titles.
 */
#include "entry/core/paymentreport.h"

#include "entry/core/payments.h"
#include "print/core/companytitles.h"
#include "store/resultset.h"

namespace entry {

print::Report paymentListReport(store::Database &db, const PaymentKind &kind,
                                const master::Contract &contract) {
    const store::ResultSet rows(db, kind.table, Payments::paymentsOf(contract));
    print::Report report(QStringLiteral(":/entry/templates/payment_list.json"));
    // A template without a Title item still prints; only the title binding is skipped.
    if (print::TextItem *title = report.design().item(QStringLiteral("Title")))
        title->text = QStringLiteral("[dwm.Query1.\"%1\"]").arg(kind.titleColumn);
    report.setDataset(QStringLiteral("Query1"),
                      std::make_unique<print::RowsDataset>(rows.fields(), rows.rowValues()));
    report.setDataset(QStringLiteral("Query2"),
                      std::make_unique<print::RowsDataset>(
                          QStringList{QStringLiteral("khm"), QStringLiteral("numa")},
                          QList<QVariantList>{{contract.customer, contract.number}}));
    print::addCompanyTitles(report, db);
    return report;
}

} // namespace entry
