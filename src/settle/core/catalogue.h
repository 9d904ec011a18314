#pragma once

#include "master/core/materials.h"

namespace settle {

using master::catalogueNames;

// The distribution summary has one quantity and one price column per material, a1..a15 and
// b1..b15: as many as the catalogue may hold.
constexpr int kMaterialColumns = 15;

} // namespace settle
