/*
 * Holds the fixed settings of the two summary windows as function-local statics and builds each
 * window's grid columns. The distribution grid puts one column per material slot between its
 * identity and money columns. It titles slots from the catalogue, hides those beyond it and
 * highlights the first twelve. The fee grid is a fixed list. Columns given only a field and a
 * title take the defaults: a shown, unhighlighted number.
 */
#include "settle/core/summarywindowkind.h"

#include "common/core/texts.h"
#include "settle/core/catalogue.h"

namespace settle {
namespace {

// The titles of the first twelve material columns stand out from the other columns.
constexpr int kHighlightedMaterials = 12;

QList<SummaryColumn> distributionColumns(const QStringList &catalogue) {
    // The false third member makes these text columns instead of two-decimal numbers.
    QList<SummaryColumn> columns{{"khm", QStringLiteral("单位名称"), false},
                                 {"numa", QStringLiteral("合同号"), false},
                                 {"tem2", QStringLiteral("维修费")},
                                 {"tem4", QStringLiteral("赔偿费")},
                                 {"a0", QStringLiteral("押金")}};
    for (int k = 0; k < kMaterialColumns; ++k) {
        const bool inCatalogue = k < catalogue.size();
        // With a three-material catalogue, a1..a3 carry the material names and are shown, while a4
        // onward keep the title 材料名称 and are hidden; a13 onward are never highlighted, whatever
        // the catalogue.
        columns.append({QStringLiteral("a%1").arg(k + 1),
                        inCatalogue ? catalogue[k] : QStringLiteral("材料名称"), true, inCatalogue,
                        k < kHighlightedMaterials});
    }
    columns += QList<SummaryColumn>{{"a20", QStringLiteral("日租金")},
                                    {"a21", QStringLiteral("累计租金")},
                                    {"a22", QStringLiteral("已交租金")},
                                    {"a23", QStringLiteral("应收租金")},
                                    {"tem1", QStringLiteral("是否结账"), false}};
    return columns;
}

QList<SummaryColumn> feeColumns() {
    return {{"khm", QStringLiteral("客户名称"), false}, {"numa", QStringLiteral("合同号"), false},
            {"a1", QStringLiteral("租金费")},           {"a2", QStringLiteral("维修费")},
            {"a3", QStringLiteral("赔偿费")},           {"a4", QStringLiteral("已交押金(银行)")},
            {"a5", QStringLiteral("已交押金(现金)")},   {"a6", QStringLiteral("已交租金(银行)")},
            {"a7", QStringLiteral("已交租金(现金)")},   {"a8", QStringLiteral("应收租金")},
            {"a9", QStringLiteral("是否结帐"), false}};
}

} // namespace

const SummaryWindowKind &SummaryWindowKind::distribution() {
    // Built on first call and returned by reference, so a caller may keep the reference for the
    // rest of the run.
    static const SummaryWindowKind kind{
        SummaryKind::Distribution,
        QStringLiteral("czbhz"),
        QStringLiteral("数据汇总(租赁材料分布表)"),
        QStringLiteral("Label1"),
        QStringLiteral("b9"),
        QStringLiteral(":/settle/templates/summary_distribution.json"),
        QStringLiteral("没有数据，无法打印！")};
    return kind;
}

const SummaryWindowKind &SummaryWindowKind::fees() {
    // Unlike the distribution window, its nothing-to-print message comes from the shared texts,
    // and its row height is kept in b10.
    static const SummaryWindowKind kind{SummaryKind::Fees,
                                        QStringLiteral("czbhz1"),
                                        QStringLiteral("数据汇总(租赁费用结算表)"),
                                        QStringLiteral("Label3"),
                                        QStringLiteral("b10"),
                                        QStringLiteral(":/settle/templates/summary_fees.json"),
                                        common::texts::kNothingToPrint};
    return kind;
}

QList<SummaryColumn> summaryColumns(SummaryKind kind, const QStringList &catalogue) {
    return kind == SummaryKind::Distribution ? distributionColumns(catalogue) : feeColumns();
}

} // namespace settle
