/*
 * Fills a test store with four catalogue materials, six contracts, their movements, deposits, rent
 * payments, a repair and a compensation charge, all in one transaction committed at the end. The
 * two helpers fix the columns each insert leaves at 0 and the shared payment date, so the figures
 * the tests work out by hand depend only on the arguments listed here.
 */
#include "settle/summaryfixture.h"

#include "store/database.h"

namespace summaryfixture {
namespace {

// `date` is "MM-dd" and gets the 2024 year prefixed; quantity fills a1 and a2, and the price goes
// into a4.
void movement(store::Database &db, const QString &contract, const QString &customer,
              const QString &date, const QString &material, double quantity, double price) {
    db.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10)"
            " VALUES (?, ?, ?, ?, ?, ?, 0, ?, 0, 0, 0, 0, 0, 0)",
            {customer, contract, "2024-" + date, material, quantity, quantity, price});
}

// `table` is pasted into the SQL and picks sp3 or sp4; every payment is dated 2024-01-15, and the
// type is stored exactly as given, padding and empty text included.
void payment(store::Database &db, const QString &table, const QString &contract,
             const QString &customer, const QVariant &type, double amount) {
    db.exec("INSERT INTO " + table +
                " (khm, numa, datea, lx, a1) VALUES (?, ?, '2024-01-15', ?, ?)",
            {customer, contract, type, amount});
}

} // namespace

void fill(store::Database &db) {
    store::Transaction transaction(db);
    // 扣件 stores NULL stock rather than 0, and 方木 gets no movements below.
    db.exec("INSERT INTO sp1 (namea, dj, kc, numsb) VALUES ('钢管', 2.5, 1000, 4),"
            " ('扣件', 0.01, NULL, 4), ('模板', 1.2, 50, 4), ('方木', 3, 80, 4)");
    // Inserted in this order, HT05 first, so anything listing contracts in entry order sees HT05
    // before HT01.
    for (const QStringList &contract : {QStringList{"HT05", "戊公司", "否"},
                                        {"HT01", "甲公司", "否"},
                                        {"HT02", "乙公司", "否"},
                                        {"HT03", "丙公司", "否"},
                                        {"HT04", "丁公司", "是"},
                                        {"HT06", "己\"公司", "否"}})
        db.exec("INSERT INTO sp2 (numa, khm, jz, begina, enda, a1, a2)"
                " VALUES (?, ?, ?, '2024-01-01', '2024-12-31', '其它', 0)",
                {contract[0], contract[1], contract[2]});

    // HT05's movements and deposit use 戊新公司 while its contract row names 戊公司.
    movement(db, "HT05", "戊新公司", "01-01", "钢管", 20, 1);
    movement(db, "HT05", "戊新公司", "01-21", "钢管", -5, 1);
    movement(db, "HT01", "甲公司", "01-01", "钢管", 100, 1);
    movement(db, "HT01", "甲公司", "01-11", "钢管", -40, 1);
    movement(db, "HT01", "甲公司", "02-10", "钢管", -10, 1.5);
    movement(db, "HT01", "甲公司", "01-05", "扣件", 200, 0.5);
    // 旧料 has no row in sp1.
    movement(db, "HT01", "甲公司", "01-06", "旧料", 10, 3);
    movement(db, "HT02", "乙公司", "02-05", "钢管", 10, 1);
    movement(db, "HT03", "丙公司", "01-21", "模板", 10, 2);
    movement(db, "HT04", "丁公司", "01-02", "钢管", 7, 1);
    movement(db, "HT04", "丁公司", "01-03", "扣件", -2, 0.5);
    movement(db, "HT06", "己\"公司", "01-10", "扣件", 30, 0.5);
    // Returns 50 after issuing 30, leaving a negative balance of 扣件 on HT06.
    movement(db, "HT06", "己\"公司", "01-20", "扣件", -50, 0.5);
    movement(db, "HT06", "己\"公司", "01-30", "模板", 1, 1.005);

    payment(db, "sp3", "HT05", "戊新公司", "银行", 100);
    payment(db, "sp3", "HT01", "甲公司", "现金", 1000);
    // Spaces around the type and the empty type below give deposits whose type text differs from
    // the plain 现金 and 银行.
    payment(db, "sp3", "HT01", "甲公司", " 银行 ", 500);
    payment(db, "sp3", "HT01", "甲公司", "", 200);
    payment(db, "sp3", "HT01", "别人", "银行", 7);
    payment(db, "sp3", "HT03", "丙公司", "现金", 1000);
    payment(db, "sp4", "HT01", "甲公司", "银行", 300);
    payment(db, "sp4", "HT01", "甲公司", "现金", 100);
    db.exec("INSERT INTO czb1 (khm, numa, namea, a1, a2, a3, a4)"
            " VALUES ('甲公司', 'HT01', '钢管', '弯曲', 4, 30, 120)");
    db.exec("INSERT INTO czb2 (khm, numa, namea, a1, a2, a3, a4)"
            " VALUES ('甲公司', 'HT01', '扣件', '赔偿费', 7, 6.5, 45.5)");
    transaction.commit();
}

} // namespace summaryfixture
