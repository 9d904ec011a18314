#pragma once

#include "settle/core/contractlist.h"
#include "settle/core/tablelines.h"

namespace store {
class Database;
}

namespace settle {

// 排序方式 of the customer-balance list.
enum class BalanceOrder {
    Customer, // 客户名称
    Material, // 材料名称: each material's rows together, as its printed subtotals need
};

// 客户租赁材料结余数据查询: one row per listed contract and catalogue material that was issued to
// it: khm the contract's customer, namea, a1 issued, a2 returned (as a positive number), a3 held
// = a1 - a2, numa the contract. Replaces the rows of czbtem by them, in the order the list shows
// (sortCustomerBalance), in one transaction, and returns them in that order.
TableLines runCustomerBalance(store::Database &db, const QList<master::Contract> &contracts,
                              BalanceOrder order);

// Stores the rows again in the order the list shows: by customer or by material name, as a
// Chinese reader orders names (by pinyin); rows of one name in the order they were built,
// materials in catalogue order and within each the contracts in list order.
void sortCustomerBalance(store::Database &db, BalanceOrder order);

// The list in the order stored.
TableLines readCustomerBalance(store::Database &db);

} // namespace settle
