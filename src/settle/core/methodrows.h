#pragma once

// The computation's own parts, shared by its source files only.

#include "settle/core/computation.h"

namespace settle {

QList<StatementRow> lookBackStatement(const QList<Movement> &movements, const Options &options);
QList<StatementRow> lookAheadStatement(const QList<Movement> &movements, const Options &options);

// A row that shows a movement as it was entered; the method fills in the rest.
inline StatementRow movementRow(const Movement &movement) {
    StatementRow row;
    row.material = movement.material;
    row.name = movement.material;
    row.customer = movement.customer;
    row.date = movement.date;
    row.quantity = movement.quantity;
    row.price = movement.price;
    row.rate = movement.price;
    row.items = movement.items;
    row.stopDays = 0;
    row.dailyRent = 0;
    return row;
}

inline bool lastOfMaterial(const QList<Movement> &movements, qsizetype i) {
    return i + 1 == movements.size() || movements[i + 1].material != movements[i].material;
}

} // namespace settle
