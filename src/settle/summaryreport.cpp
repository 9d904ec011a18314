#include "settle/summaryreport.h"

#include "print/companytitles.h"
#include "print/report.h"
#include "settle/core/summaryrowheight.h"

#include <memory>

namespace settle {

void fillSummaryReport(print::Report &report, store::Database &db, const SummaryWindowKind &kind,
                       const SummaryHeadings &headings, const QStringList &fields,
                       const QList<QVariantList> &lines) {
    print::ReportTemplate &design = report.design();
    // The headings come as fields of a dataset of their own: a material's name is printed as it
    // stands even where it holds a bracket, which an item's own text would read as an expression.
    QStringList names;
    QVariantList texts;
    for (auto it = headings.texts.cbegin(); it != headings.texts.cend(); ++it)
        if (print::TextItem *item = design.item(it.key())) {
            item->text = QStringLiteral("[Headings.\"%1\"]").arg(it.key());
            names << it.key();
            texts << it.value();
        }
    report.setDataset(QStringLiteral("Headings"),
                      std::make_unique<print::RowsDataset>(names, QList<QVariantList>{texts}));
    if (print::ReportPage *continuation = design.page(QStringLiteral("Page2")))
        continuation->visible = headings.continuationPrinted;

    report.setDataset(QStringLiteral("Query2"),
                      std::make_unique<print::RowsDataset>(fields, lines));
    const QList<QVariantList> settings{{printRowHeight(db, kind.rowHeightColumn)}};
    report.setDataset(QStringLiteral("Qsrf"), std::make_unique<print::RowsDataset>(
                                                  QStringList{kind.rowHeightColumn}, settings));
    print::addCompanyTitles(report, db);
}

} // namespace settle
