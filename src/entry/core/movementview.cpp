#include "entry/core/movementview.h"

#include "store/database.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace entry {

MovementSelection movementsOf(const QString &contract, const QString &material) {
    return {QStringLiteral("numa=? AND namea=?"), {contract, material}, {}};
}

MovementSelection allMovementsOf(const QString &contract) {
    return {QStringLiteral("numa=?"), {contract}, QStringLiteral("namea, datea, rowid")};
}

QList<double> runningBalances(const QList<BalanceLine> &lines) {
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

QString boxText(double value) {
    return value == 0 ? QString() : QString::number(value, 'g', 15);
}

QString movementHeading(const master::Contract &contract) {
    return QStringLiteral("现在录入的是\"%1\"合同号是\"%2\"的数据")
        .arg(contract.customer.trimmed(), contract.number.trimmed());
}

} // namespace entry
