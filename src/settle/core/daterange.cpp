#include "settle/core/daterange.h"

#include <span>

namespace settle {
namespace {

// The movement rows of one material that the period shows: those dated from the start date to
// the cut-off date and, when none is dated on the start date itself, the latest one before it,
// which carries the balance in. That row is dated on the start date and shows nothing moved (for
// every method: showing an earlier movement as if made on the start date would misstate it).
// A material that first moves after the start date has no such row: nothing was held before
// its first movement, so it is charged from that movement, as in the full statement.
QList<StatementRow> periodRows(std::span<const StatementRow> material, const QDate &start,
                               const QDate &cutOff) {
    QList<StatementRow> rows;
    const StatementRow *carried = nullptr;
    for (const StatementRow &row : material) {
        if (row.kind != RowKind::Movement || row.date > cutOff)
            continue;
        if (row.date < start)
            carried = &row;
        else
            rows.append(row);
    }
    if (carried && (rows.isEmpty() || rows.first().date != start)) {
        StatementRow row = *carried;
        row.date = start;
        row.quantity = 0;
        row.items = 0;
        rows.prepend(row);
    }
    return rows;
}

StatementRow openingRow(const StatementRow &first, const QString &customer) {
    StatementRow row;
    row.kind = RowKind::Opening;
    row.material = first.material;
    row.name = kOpeningName;
    row.customer = customer;
    row.quantity = 0;
    row.balance = first.balance - first.quantity.value_or(0);
    row.items = 0;
    row.itemBalance = first.itemBalance - first.items.value_or(0);
    row.stopDays = 0;
    row.dailyRent = 0;
    return row;
}

// Look-back methods. Each row runs from its date to the next row's date (the last row to the
// cut-off date) at the balance after its movement, so it charges the days that the full statement
// charges on the next movement's row; the stop days entered with that next movement are therefore
// this row's. Days are counted as the full statement of the same method counts them: the first
// method counts the start date in the first row (a movement on that day is charged from the
// balance before it, as every movement day is), the second counts the cut-off date in the last.
// So a period's rent is the full statement's rent of the same days. The price shown is the
// movement's own, also where the full statement blanked it: this row charges other days.
void shapeLookBack(QList<StatementRow> &rows, const Options &options, const QDate &start) {
    const bool firstMethod = options.method == Method::LookBack;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        StatementRow &row = rows[i];
        const bool last = i + 1 == rows.size();
        const double stopDays = last ? 0 : rows[i + 1].stopDays.value_or(0);
        const bool opensPeriod = i == 0 && row.date == start;
        row.begin = row.date;
        row.end = last ? options.cutOff : rows[i + 1].date;
        row.days = row.begin.daysTo(row.end) + ((firstMethod ? opensPeriod : last) ? 1 : 0);
        row.stopDays = stopDays;
        row.price = row.rate;
        row.dailyRent = row.balance * row.rate;
        const double moved = row.quantity.value_or(0);
        const double startDay = firstMethod && opensPeriod && moved != 0 ? 1 : 0;
        const double held = startDay * (row.balance - moved) +
                            row.balance * rentDays(row.days - startDay - stopDays);
        row.rent = finishRent(held * row.rate);
    }
}

// Look-ahead method: the rows keep the intervals of the full statement, except that the first
// row starts on the start date (unless the material first moves later) and the last ends on the
// cut-off date. Every row counts both ends, the last row of the whole statement too, as in the
// full statement.
void shapeLookAhead(QList<StatementRow> &rows, const Options &options, const QDate &start,
                    const QString &customer) {
    StatementRow &first = rows.first();
    if (first.date == start)
        first.begin = start;
    StatementRow &last = rows.last();
    if (rows.size() == 1)
        last.begin = last.date;
    else
        last.begin = last.date.addDays(last.quantity.value_or(0) > 0 ? 0 : 1);
    last.end = options.cutOff;
    for (StatementRow &row : rows) {
        row.days = row.begin.daysTo(row.end) + 1;
        row.price = row.rate;
        row.rent = finishRent(rentDays(row.days) * row.rate * row.balance);
        row.dailyRent = row.rate * row.balance;
        row.stopDays.reset();
        row.customer = customer;
    }
}

} // namespace

QList<StatementRow> rangeStatement(const QList<StatementRow> &full, const Options &options,
                                   const QDate &start) {
    if (full.isEmpty())
        return {};
    const QString customer = full.first().customer;
    QList<StatementRow> result;
    result.reserve(full.size() + 15);
    for (qsizetype from = 0; from < full.size();) {
        qsizetype to = from;
        while (to < full.size() && full[to].material == full[from].material)
            ++to;
        QList<StatementRow> rows =
            periodRows({full.constData() + from, size_t(to - from)}, start, options.cutOff);
        from = to;
        if (rows.isEmpty())
            continue;

        result.append(openingRow(rows.first(), customer));
        if (options.method == Method::LookAhead)
            shapeLookAhead(rows, options, start, customer);
        else
            shapeLookBack(rows, options, start);
        double runningRent = 0;
        for (StatementRow &row : rows) {
            runningRent += row.rent;
            row.runningRent = runningRent;
            result.append(row);
        }
    }
    return result;
}

} // namespace settle
