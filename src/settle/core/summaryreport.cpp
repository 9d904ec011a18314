/*
 * Assembles a printed summary from the stored summary table. It picks the window kind's template
 * and rewrites each heading item the template holds to read from a Headings dataset. It shows the
 * continuation page only when the catalogue needs it. It then attaches the stored lines as Query2,
 * the row height as Qsrf and the company titles. Headings follow the choice given at print time,
 * while the lines are those the last run stored.
 */
#include "settle/core/summaryreport.h"

#include "print/core/companytitles.h"
#include "settle/core/catalogue.h"
#include "settle/core/summaryheadings.h"
#include "settle/core/summarylines.h"
#include "settle/core/summaryrowheight.h"
#include "settle/core/summarywindowkind.h"
#include "store/resultset.h"

#include <memory>

namespace settle {

print::Report summaryReport(store::Database &db, const SummaryReportChoice &choice) {
    const SummaryWindowKind &kind = choice.kind == SummaryKind::Fees
                                        ? SummaryWindowKind::fees()
                                        : SummaryWindowKind::distribution();
    const SummaryHeadings headings =
        summaryHeadings(choice.kind, catalogueNames(db), choice.cutOff, choice.material);
    print::Report report(kind.templatePath);
    print::ReportTemplate &design = report.design();
    // The headings come as fields of a dataset of their own: a material's name is printed as it
    // stands even where it holds a bracket, which an item's own text would read as an expression.
    QStringList names;
    QVariantList texts;
    // A heading whose item the template lacks is dropped, which keeps names and texts the same
    // length and aligned index by index.
    for (auto it = headings.texts.cbegin(); it != headings.texts.cend(); ++it)
        if (print::TextItem *item = design.item(it.key())) {
            item->text = QStringLiteral("[Headings.\"%1\"]").arg(it.key());
            names << it.key();
            texts << it.value();
        }
    // A single record: each heading is one field of it.
    report.setDataset(QStringLiteral("Headings"),
                      std::make_unique<print::RowsDataset>(names, QList<QVariantList>{texts}));
    // A template without Page2 has nothing to hide.
    if (print::ReportPage *continuation = design.page(QStringLiteral("Page2")))
        continuation->visible = headings.continuationPrinted;

    const store::ResultSet lines(db, summaryDescription(choice.kind).table);
    report.setDataset(QStringLiteral("Query2"),
                      std::make_unique<print::RowsDataset>(lines.fields(), lines.rowValues()));
    const QList<QVariantList> settings{{printRowHeight(db, kind.rowHeightColumn)}};
    report.setDataset(QStringLiteral("Qsrf"), std::make_unique<print::RowsDataset>(
                                                  QStringList{kind.rowHeightColumn}, settings));
    print::addCompanyTitles(report, db);
    return report;
}

} // namespace settle
