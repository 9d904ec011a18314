#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace store {
class Database;
}

namespace settle {

inline const QString kPriceMissing = QStringLiteral("材料单价不能为空,请重新输入！");

// The catalogue as the statement screens use it: the chooser corrects the prices that the next
// statement charges, and the statement window offers each material for a statement of its own.

// The refusal the chooser shows when the user leaves its price grid while a material of the
// catalogue has no price (none, or 0): a statement would charge nothing for it. The price stays
// stored until the user corrects it.
std::optional<QString> missingPriceRefusal(store::Database &db);

// Stores the catalogue's unit price of a material.
void storeCataloguePrice(store::Database &db, const QString &material, double price);

} // namespace settle
