// Look-back rows: each movement charges the days since the material's previous movement at the
// balance held before it; a closing row charges the rest up to the cut-off date.

#include "settle/core/methodrows.h"

namespace settle {
namespace {

// Running state of one material while its movements are walked; it is reset to defaults once the
// material's closing row is added.
struct MaterialRun {
    double balance = 0;
    double items = 0;
    double rent = 0;
    // Date of the material's latest movement, where the next row's interval begins.
    QDate previous;
    // Price of the latest movement, which the closing row charges at.
    double price = 0;
};

// Charges from the material's last movement to the cut-off date at the final balance. For example,
// a last movement on the 1st and a cut-off on the 10th give 9 days, or 10 under LookBackInclusive.
// The row's running rent is the material's total including this row.
StatementRow closingRow(const Movement &last, const MaterialRun &run, const QString &customer,
                        const Options &options) {
    StatementRow row;
    row.kind = RowKind::Closing;
    row.material = last.material;
    row.name = last.material;
    row.customer = customer;
    row.date = options.cutOff;
    row.begin = run.previous;
    row.end = options.cutOff;
    row.balance = run.balance;
    row.itemBalance = run.items;
    row.price = run.price;
    row.rate = run.price;
    row.days =
        run.previous.daysTo(options.cutOff) + (options.method == Method::LookBackInclusive ? 1 : 0);
    row.rent = finishRent(row.balance * rentDays(row.days) * row.price);
    row.runningRent = run.rent + row.rent;
    return row;
}

} // namespace

QList<StatementRow> lookBackStatement(const QList<Movement> &movements, const Options &options) {
    // Movements must not be empty, since first() is read here.
    const QString closingCustomer = options.closingCustomer.value_or(movements.first().customer);
    QList<StatementRow> rows;
    rows.reserve(movements.size() + 15);
    MaterialRun run;
    // The first interval starts on the first movement's own date, so that row has 0 days and
    // charges nothing.
    run.previous = movements.first().date;
    for (qsizetype i = 0; i < movements.size(); ++i) {
        const Movement &movement = movements[i];
        run.price = movement.price;
        run.balance += movement.quantity;
        run.items += movement.items;

        StatementRow row = movementRow(movement);
        row.begin = run.previous;
        row.end = movement.date;
        row.balance = run.balance;
        row.itemBalance = run.items;
        row.stopDays = movement.stopDays;
        row.days = run.previous.daysTo(movement.date);
        // The rent uses the balance held before this movement. For example, holding 10 and
        // returning 4 after 5 days with 1 stop day at price 2 charges 10 × rentDays(5 − 1) × 2.
        row.rent = finishRent((row.balance - movement.quantity) *
                              rentDays(row.days - movement.stopDays) * movement.price);
        row.dailyRent = row.balance * movement.price;
        // A row without rent shows neither days nor price, unless stop days explain it.
        if (row.rent <= 0 && movement.stopDays == 0) {
            row.days = 0;
            row.price = 0;
        }
        run.rent += row.rent;
        row.runningRent = run.rent;
        rows.append(row);
        // Set only after the row is built, so the next movement's interval starts on this date.
        run.previous = movement.date;

        if (lastOfMaterial(movements, i)) {
            rows.append(closingRow(movement, run, closingCustomer, options));
            run = MaterialRun{};
            // The next material's first interval starts on its own first date, so its first row
            // charges nothing either.
            if (i + 1 < movements.size())
                run.previous = movements[i + 1].date;
        }
    }
    return rows;
}

} // namespace settle
