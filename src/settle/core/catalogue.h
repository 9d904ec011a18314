#pragma once

#include <QStringList>

namespace store {
class Database;
}

namespace settle {

// The distribution summary has one quantity and one price column per material, a1..a15 and
// b1..b15: as many as the catalogue may hold.
constexpr int kMaterialColumns = 15;

// The material names of the catalogue (sp1) in catalogue order, the order of the summary's
// material columns.
QStringList catalogueNames(store::Database &db);

} // namespace settle
