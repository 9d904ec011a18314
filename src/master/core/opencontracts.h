#pragma once

#include "store/selection.h"

namespace master {

// The open contracts a chooser lists: all of them, or those whose customer name or contract
// number contains a text (typed % and _ are found as characters, not as wildcards).
store::Selection openContracts(const QString &search = {});

} // namespace master
