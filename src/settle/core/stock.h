#pragma once

#include "settle/core/tablelines.h"

namespace store {
class Database;
}

namespace settle {

// 租赁材料库存数据查询: for every catalogue material, the quantity out on rent with open contracts
// (kc1, the sum of their movements) and the stock left (nowkc = kc - kc1), an empty opening stock
// kc counting, and stored, as 0. Stores them in sp1 in one transaction and returns the
// catalogue's lines (namea, kc, kc1, nowkc) in catalogue order.
TableLines runStockStatistics(store::Database &db);

} // namespace settle
