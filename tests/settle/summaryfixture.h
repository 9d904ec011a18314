#pragma once

// A small store for the summaries and queries, every figure worked out by hand in the tests.
//
// Catalogue, in order: 钢管 (opening stock 1000), 扣件 (none entered), 模板 (50), 方木 (80, never
// rented). Contracts, in the order entered, all open except HT04:
//   HT05 戊公司   its customer was renamed: movements and deposit carry 戊新公司
//                 钢管 01-01 +20, 01-21 -5 at 1; deposit 100 by bank
//   HT01 甲公司   钢管 01-01 +100, 01-11 -40 at 1, 02-10 -10 at 1.5; 扣件 01-05 +200 at 0.5;
//                 旧料 01-06 +10 at 3 (no longer in the catalogue);
//                 deposits 1000 "现金", 500 " 银行 ", 200 with an empty type, and 7 "银行" booked
//                 under another customer's name; rent paid 300 "银行", 100 "现金";
//                 repairs 120; compensation 45.5
//   HT02 乙公司   钢管 02-05 +10 at 1 (after the cut-off date 01-31 of the tests)
//   HT03 丙公司   模板 01-21 +10 at 2; deposit 1000 in cash
//   HT04 丁公司   settled; 钢管 01-02 +7 at 1; 扣件 01-03 -2 at 0.5 (a return, never issued)
//   HT06 己"公司  扣件 01-10 +30, 01-20 -50 at 0.5 (returned more than it was issued);
//                 模板 01-30 +1 at 1.005
// All dates are in 2024.

#include <QStringList>

namespace store {
class Database;
}

namespace summaryfixture {

void fill(store::Database &db);

} // namespace summaryfixture
