#pragma once

#include "master/core/contract.h"
#include "store/selection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace store {
class Database;
}

namespace entry {

// The movements (rows of `czb`) the entry screen lists.

// One material of a contract, in the order its rows were entered.
store::Selection movementsOf(const QString &contract, const QString &material);
// Every material of a contract, by material and date: the read-only overview. The materials
// come in the order a Chinese reader expects (common::nameOrder), those of `materials` (the
// catalogue) first.
store::Selection allMovementsOf(const QString &contract, QStringList materials);

// A listed movement, as far as the balance needs it.
struct BalanceLine {
    QString material;
    QDate date;
    double quantity = 0; // a1
};

// For each line, in the order given, the quantity of its material the customer holds after
// it: the movements of that material summed in date order, rows of one date in the order
// given. The grid lists rows as they were entered, so a line's balance is that of its date, not
// the last line's the current one.
QList<double> runningBalances(const QList<BalanceLine> &lines);

// The quantity of a material the customer holds now: all its lines summed.
double heldNow(const QList<BalanceLine> &lines, const QString &material);
// The line that says so beside the grid: 钢管现结余量:60.
QString heldNowText(const QString &material, double held);

// A stored number as an entry box shows it: exactly, so that saving an edit never rounds a
// value the user did not touch; a zero shows as an empty box, as in the grid.
QString boxText(double value);

// The heading of the entry screen, naming the customer and contract being entered.
QString movementHeading(const master::Contract &contract);

} // namespace entry
