/*
 * Fills the texts printed around a summary's lines, keyed by template item name. The fee summary
 * gets only the unsettled state with its material choice and the cut-off line. The distribution
 * summary repeats state and cut-off on both pages and names each material column.
 */
#include "settle/core/summaryheadings.h"

#include "settle/core/catalogue.h"

namespace settle {
namespace {

const QString kOpenOnly = QStringLiteral("结帐类型:未结帐");
// The first page shows six materials; the continuation the other nine.
constexpr int kMaterialsOnFirstPage = 6;
constexpr int kFirstMaterialHeading = 101;

} // namespace

QString cutOffText(const QDate &cutOff) {
    return QStringLiteral("截止日期:%1年%2月%3日")
        .arg(cutOff.year())
        .arg(cutOff.month())
        .arg(cutOff.day());
}

SummaryHeadings summaryHeadings(SummaryKind kind, const QStringList &catalogue, const QDate &cutOff,
                                const MaterialChoice &material) {
    SummaryHeadings headings;
    const QString cutOffLine = cutOffText(cutOff);
    if (kind == SummaryKind::Fees) {
        // With single chosen, no name picked and a catalogue starting with a given material, this
        // reads 结帐类型:未结帐, followed by that material's name.
        headings.texts.insert(QStringLiteral("Memo13"),
                              kOpenOnly + u',' +
                                  (material.single ? pickedMaterial(material, catalogue)
                                                   : QStringLiteral("全部材料")));
        headings.texts.insert(QStringLiteral("Memo24"), cutOffLine);
        return headings;
    }
    for (const char *name : {"Memo13", "Memo72"})
        headings.texts.insert(QLatin1String(name), kOpenOnly);
    for (const char *name : {"Memo24", "Memo74"})
        headings.texts.insert(QLatin1String(name), cutOffLine);
    // catalogue.value(k) returns an empty string past the catalogue's end, so with four materials
    // every heading from Memo105 on prints blank.
    for (int k = 0; k < kMaterialColumns; ++k)
        headings.texts.insert(QStringLiteral("Memo%1").arg(kFirstMaterialHeading + k),
                              catalogue.value(k));
    // Seven or more materials make the second page visible; six or fewer fit on the first.
    headings.continuationPrinted = catalogue.size() > kMaterialsOnFirstPage;
    return headings;
}

} // namespace settle
