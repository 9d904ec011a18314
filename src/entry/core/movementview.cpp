/*
 * Builds the selections the movement grid reads, and computes the balances and texts shown with
 * it.
 */
#include "entry/core/movementview.h"

#include "common/core/nameorder.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace entry {

store::Selection movementsOf(const QString &contract, const QString &material) {
    return store::Selection::where(QStringLiteral("numa=? AND namea=?"), {contract, material});
}

store::Selection allMovementsOf(const QString &contract, QStringList materials) {
    // Sorting first lets the CASE rank each catalogue name by its place; names outside the list
    // rank last, then everything by namea and datea. With materials B and A: A ranks 0, B 1, any
    // other name 2. The names are bound, not spliced in.
    std::sort(materials.begin(), materials.end(), common::nameOrder());
    const store::Selection ofContract =
        store::Selection::where(QStringLiteral("numa=?"), {contract});
    if (materials.isEmpty())
        return ofContract.orderedBy(QStringLiteral("namea, datea"));
    QString rank = QStringLiteral("CASE namea");
    QVariantList names;
    for (qsizetype i = 0; i < materials.size(); ++i) {
        rank += QStringLiteral(" WHEN ? THEN %1").arg(i);
        names << materials[i];
    }
    return ofContract.orderedBy(
        rank + QStringLiteral(" ELSE %1 END, namea, datea").arg(materials.size()), names);
}

QList<double> runningBalances(const QList<BalanceLine> &lines) {
    // Indices are sorted instead of the lines, stably, so rows of one material and date keep their
    // given order and each balance lands back at its line's own position.
    QList<int> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (lines[a].material != lines[b].material)
            return lines[a].material < lines[b].material;
        return lines[a].date < lines[b].date;
    });
    QList<double> balances(lines.size());
    QHash<QString, double> held;
    for (const int line : order)
        balances[line] = held[lines[line].material] += lines[line].quantity;
    return balances;
}

double heldNow(const QList<BalanceLine> &lines, const QString &material) {
    double held = 0;
    for (const BalanceLine &line : lines)
        if (line.material == material)
            held += line.quantity;
    return held;
}

QString heldNowText(const QString &material, double held) {
    // Fifteen significant digits hide the binary noise of summed decimal quantities.
    return QStringLiteral("%1现结余量:%2").arg(material, QString::number(held, 'g', 15));
}

QString boxText(double value) {
    // Only an exact zero shows as empty; fifteen significant digits keep the stored value.
    return value == 0 ? QString() : QString::number(value, 'g', 15);
}

QString movementHeading(const master::Contract &contract) {
    // Spaces around the customer and contract are trimmed for the heading.
    return QStringLiteral("现在录入的是\"%1\"合同号是\"%2\"的数据")
        .arg(contract.customer.trimmed(), contract.number.trimmed());
}

} // namespace entry
