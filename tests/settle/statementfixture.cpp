/*
 * Fills a test store with a catalogue of three materials, four contracts, HT001's movements,
 * payments and charges, and the statement method setting, all in one transaction. csvLines turns
 * statement rows into the CSV lines the statement command should print, and expectedRows computes
 * HT001's statement from whatever movements the store holds at the time, so tests compare the
 * command against the same functions.
 */
#include "settle/statementfixture.h"

#include "settle/core/computation.h"
#include "common/core/csv.h"
#include "settle/core/daterange.h"
#include "settle/core/worktable.h"
#include "store/database.h"

using namespace settle;

namespace statementfixture {
namespace {

// Quantity goes into both a1 and a2, items into a6 and stop days into a8; a4 is always 9, the
// stale price, and every other column is 0.
void movement(store::Database &db, const QString &contract, const QString &customer,
              const QString &date, const QString &material, double quantity, double stopDays = 0,
              double items = 0) {
    db.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10)"
            " VALUES (?, ?, ?, ?, ?, ?, 0, 9, 0, ?, 0, ?, 0, 0)",
            {customer, contract, date, material, quantity, quantity, items, stopDays});
}

// Every contract ends on 2024-12-31; `settled` is the jz text, 是 for HT002 and 否 for the others.
void contract(store::Database &db, const QString &number, const QString &customer,
              const QString &settled, const QString &begin) {
    db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2)"
            " VALUES (?, ?, ?, ?, '2024-12-31', '其它', 0)",
            {customer, number, settled, begin});
}

} // namespace

void fill(store::Database &db) {
    // Every insert below becomes visible together at the commit at the end.
    store::Transaction transaction(db);
    db.exec("INSERT INTO sp1 (namea, dj, numsb) VALUES ('钢管', 2.5, 4), ('扣件', 0.01, 4), "
            "('模板', 1.2, 4)");
    contract(db, "HT001", kCustomer, "否", "2024-01-01");
    contract(db, "HT002", "乙公司", "是", "2024-01-01");
    contract(db, "HT003", "丙公司", "否", "2024-03-01");
    // A comma and double quotes in the customer name make any CSV output for HT004 exercise
    // quoting.
    contract(db, "HT004", "丁,\"四\"公司", "否", "2024-01-01");
    movement(db, "HT001", kCustomer, "2024-01-05", "钢管", 100);
    movement(db, "HT001", kCustomer, "2024-01-20", "钢管", -30, 2);
    movement(db, "HT001", kCustomer, "2024-02-10", "钢管", -20); // entered before the issue
    movement(db, "HT001", kCustomer, "2024-02-10", "钢管", 50);
    movement(db, "HT001", kCustomer, "2024-03-01", "钢管", -100);
    movement(db, "HT001", kCustomer, "2024-01-05", "扣件", 500, 0, 10);
    movement(db, "HT001", kCustomer, "2024-02-15", "扣件", -200, 0, -4);
    movement(db, "HT001", kCustomer, "2024-01-25", "模板", 40);
    movement(db, "HT002", "乙公司", "2024-01-05", "钢管", 10);
    movement(db, "HT004", "丁,\"四\"公司", "2024-06-01", "模板", 8);
    // The 7 under another customer and the 9 on HT002 sit beside HT001's 1000 and 500, giving
    // payment sums rows to leave out.
    db.exec("INSERT INTO sp3 (khm, numa, datea, lx, a1) VALUES (?, 'HT001', '2024-01-05', '现金', "
            "1000),"
            " (?, 'HT001', '2024-01-06', '银行', 500), ('别人', 'HT001', '2024-01-06', '现金', 7),"
            " (?, 'HT002', '2024-01-06', '现金', 9)",
            {kCustomer, kCustomer, kCustomer});
    db.exec(
        "INSERT INTO sp4 (khm, numa, datea, lx, a1) VALUES (?, 'HT001', '2024-02-01', '现金', 300)",
        {kCustomer});
    db.exec("INSERT INTO czb1 (khm, numa, namea, a1, a2, a3, a4)"
            " VALUES (?, 'HT001', '钢管', '弯曲', 4, 30, 120)",
            {kCustomer});
    db.exec("INSERT INTO czb2 (khm, numa, namea, a1, a2, a3, a4)"
            " VALUES (?, 'HT001', '扣件', '赔偿费', 7, 6.5, 45.5)",
            {kCustomer});
    db.exec("UPDATE srf SET b1 = 1");
    transaction.commit();
}

// The header has 16 names; each row's values come from workRowValues in that order, each is
// formatted by csvField, and they are joined with commas.
QStringList csvLines(const QList<StatementRow> &rows) {
    QStringList lines{"numa,datea,namea,a1,a2,a3,a4,a5,a6,a7,a8,a9,a10,khm,Dbegin,Dend"};
    for (const StatementRow &row : rows) {
        const QVariantList fields = workRowValues(row);
        QStringList texts;
        for (const QVariant &field : fields)
            texts << common::csvField(field);
        lines << texts.join(u',');
    }
    return lines;
}

// Only method and cutOff are set on the options; the contract is always HT001, and an invalid
// `from` returns the full-period statement unchanged.
QList<StatementRow> expectedRows(store::Database &db, Method method, const QDate &cutOff,
                                 const QDate &from) {
    Options options;
    options.method = method;
    options.cutOff = cutOff;
    const QList<StatementRow> full =
        computeStatement(readMovements(db, "HT001", MovementOrder::Statement), options);
    return from.isValid() ? rangeStatement(full, options, from) : full;
}

} // namespace statementfixture
