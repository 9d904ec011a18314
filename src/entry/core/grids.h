#pragma once

#include "common/core/gridcolumn.h"

#include <QList>

namespace entry {

struct ChargeKind;

// How the entry windows' grids show their tables; an export of the table follows them.

// Movements (czb): date, material, item and day quantities, stop days. The window adds the
// running balance after them.
QList<common::GridColumn> movementGrid();
// Repair-fee (czb1) or compensation (czb2) lines: customer, contract, material, reason,
// quantity, price, amount.
QList<common::GridColumn> chargeGrid(const ChargeKind &kind);
// Deposits (sp3) or rent payments (sp4): date, payment type, amount.
QList<common::GridColumn> paymentGrid();

} // namespace entry
