// Look-ahead rows ("算头"): each movement charges from its own date to the material's next
// movement at the balance after it, both ends counted. A return's day still belongs to the row
// before it (charged at the balance before the return); an issue's day belongs to the issue.

#include "settle/core/methodrows.h"

namespace settle {

QList<StatementRow> lookAheadStatement(const QList<Movement> &movements, const Options &options) {
    QList<StatementRow> rows;
    rows.reserve(movements.size());
    double balance = 0;
    double items = 0;
    double runningRent = 0;
    for (qsizetype i = 0; i < movements.size(); ++i) {
        const Movement &movement = movements[i];
        if (i > 0 && movements[i - 1].material != movement.material)
            balance = items = runningRent = 0;

        StatementRow row = movementRow(movement);
        // The very first row has no row before it to take its day.
        row.begin = movement.date.addDays(i > 0 && movement.quantity < 0 ? 1 : 0);
        if (lastOfMaterial(movements, i)) {
            row.end = options.cutOff;
        } else {
            const Movement &next = movements[i + 1];
            row.end = next.date.addDays(next.quantity > 0 ? -1 : 0);
        }
        row.days = row.begin.daysTo(row.end) + 1;
        balance += movement.quantity;
        items += movement.items;
        row.balance = balance;
        row.itemBalance = items;
        row.rent = finishRent(rentDays(row.days) * row.price * row.balance);
        row.dailyRent = row.balance * row.price;
        runningRent += row.rent;
        row.runningRent = runningRent;
        rows.append(row);
    }
    return rows;
}

} // namespace settle
