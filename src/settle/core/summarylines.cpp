/*
 * Turns one contract's statement rows and payment totals into a summary line keyed by column name,
 * in one of two shapes, each paired with its target table in a SummaryDescription chosen by kind.
 * The distribution line sums held quantity and rent per catalogue column and keeps each column's
 * first non-zero price. The fee line sums rent only and splits deposits and rent paid by bank and
 * cash. Both end with a receivable of rent, repairs and compensation less deposits and rent paid.
 */
#include "settle/core/summarylines.h"

#include "settle/core/catalogue.h"

#include <array>

namespace settle {
namespace {

// The column of a material: the first catalogue material of that name, letter case aside, or -1
// for a material that is no longer in the catalogue.
int materialColumn(const QStringList &catalogue, const QString &material) {
    // Only the first kMaterialColumns catalogue names own a column; a material further down maps
    // to -1 and is skipped like one that was removed.
    const qsizetype columns = std::min<qsizetype>(catalogue.size(), kMaterialColumns);
    for (qsizetype k = 0; k < columns; ++k)
        if (catalogue[k].compare(material, Qt::CaseInsensitive) == 0)
            return int(k);
    return -1;
}

// a1..a15 and b1..b15.
QStringList numbered(QChar prefix) {
    QStringList names;
    for (int k = 1; k <= kMaterialColumns; ++k)
        names << prefix + QString::number(k);
    return names;
}

QVariantHash distributionLine(const ContractFigures &figures) {
    // Built once on first call; index k matches held[k] and price[k].
    static const QStringList quantityColumns = numbered(u'a');
    static const QStringList priceColumns = numbered(u'b');
    std::array<double, kMaterialColumns> held{};
    std::array<double, kMaterialColumns> price{};
    double rent = 0;
    int column = -1;
    for (qsizetype i = 0; i < figures.rows.size(); ++i) {
        const StatementRow &row = figures.rows[i];
        if (i == 0 || row.name != figures.rows[i - 1].name) // a material's rows come together
            column = materialColumn(figures.catalogue, row.name);
        if (column < 0)
            continue; // a material no longer in the catalogue counts neither quantity nor rent
        held[column] += row.quantity.value_or(0); // closing rows move nothing
        if (price[column] == 0)
            price[column] = row.price; // the first row that shows a price
        rent += row.rent;
    }

    const ContractTotals &totals = figures.totals;
    const double deposits = totals.deposits.total();
    const double paid = totals.rentPaid.total();
    // Worked a23: rent 500, paid 200, deposits 100, repairs 30 and compensation 20 give 500 - 200
    // - 100 + 30 + 20 = 250.
    QVariantHash line{{"khm", figures.contract.customer},
                      {"numa", figures.contract.number},
                      {"a0", deposits},
                      {"tem1", figures.contract.settled},
                      {"tem2", totals.repairs},
                      {"tem4", totals.compensation},
                      {"a21", rent},
                      {"a22", paid},
                      {"a23", rent - paid - deposits + totals.repairs + totals.compensation}};
    double dailyRent = 0;
    for (int k = 0; k < kMaterialColumns; ++k) {
        line.insert(quantityColumns[k], held[k]);
        line.insert(priceColumns[k], price[k]);
        // a20 is the rent per day at the current holdings: 10 held at 1.5 plus 4 held at 2 gives
        // 23.
        dailyRent += held[k] * price[k];
    }
    line.insert(QStringLiteral("a20"), dailyRent);
    return line;
}

QVariantHash feeLine(const ContractFigures &figures) {
    double rent = 0;
    for (const StatementRow &row : figures.rows)
        rent += row.rent;
    const ContractTotals &totals = figures.totals;
    // Worked a8: rent 500, repairs 30, compensation 20, deposits 60 by bank and 40 in cash, and
    // rent paid 150 by bank and 50 in cash give 250.
    return {{"khm", figures.contract.customer},
            {"numa", figures.contract.number},
            {"a1", rent},
            {"a2", totals.repairs},
            {"a3", totals.compensation},
            {"a4", totals.deposits.bank},
            {"a5", totals.deposits.cash},
            {"a6", totals.rentPaid.bank},
            {"a7", totals.rentPaid.cash},
            {"a8", rent + totals.repairs + totals.compensation - totals.deposits.bank -
                       totals.deposits.cash - totals.rentPaid.bank - totals.rentPaid.cash},
            {"a9", figures.contract.settled}};
}

} // namespace

// The bool is takesMaterialChoice: only the fee summary lets runSummary limit the rent to one
// material.
const SummaryDescription kDistributionSummary{QStringLiteral("czbhz"), false, distributionLine};
const SummaryDescription kFeeSummary{QStringLiteral("czbhz1"), true, feeLine};

const SummaryDescription &summaryDescription(SummaryKind kind) {
    // Any kind other than Distribution gets the fee description.
    return kind == SummaryKind::Distribution ? kDistributionSummary : kFeeSummary;
}

} // namespace settle
