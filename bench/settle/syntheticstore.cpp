/*
 * Fills an empty store with the same synthetic data on every run for a given shape, because both
 * random generators start from fixed seeds. First comes a catalogue of materials. Then come the
 * open contracts: contractMovements draws each contract's movements and addPayments draws its
 * payments, and the rows gather in lists that db.execBatch writes. Movements are flushed in
 * batches during the loop, and contracts, payments and repairs are written after it. Everything
 * happens inside one transaction that is committed only after the last batch.
 */
#include "syntheticstore.h"

#include "store/database.h"

#include <QDate>
#include <QRandomGenerator>
#include <vector>

namespace {

const QDate kFirstDay(2020, 1, 1);

// Contract numbers are zero-padded to four digits, so 7 gives HT0007; numbers past 9999 simply
// grow longer.
QString contractNumber(int i) {
    return QStringLiteral("HT%1").arg(i, 4, 10, QLatin1Char('0'));
}
// Names count from 1 while indices count from 0, padded to two digits, so index 0 gives 材料01 and
// index 14 gives 材料15.
QString materialName(int i) {
    return QStringLiteral("材料%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

// One contract's movements in the order a clerk enters them: days go forward, returns never
// exceed what the customer holds, and now and then a return carries stop days.
QList<QVariantList> contractMovements(QRandomGenerator &random, const QString &number,
                                      const QString &customer, int count, int materials) {
    QList<QVariantList> rows;
    rows.reserve(count);
    // What the customer currently holds of each material; a return is drawn only from a positive
    // holding, so no holding ever goes below zero.
    std::vector<double> held(materials, 0);
    // Each contract starts on one of the first 60 days.
    QDate day = kFirstDay.addDays(random.bounded(60));
    for (int i = 0; i < count; ++i) {
        // Three draws in ten move the day on by one; otherwise the movement shares the previous
        // one's day.
        day = day.addDays(random.bounded(10) < 3 ? 1 : 0); // several movements a day
        const int material = random.bounded(materials);
        // An issue is a whole number from 1 to 500, since bounded(500) gives 0 to 499.
        double quantity = 1 + random.bounded(500);
        double stopDays = 0;
        // With 120 held, bounded(120) gives 0 to 119, so the return is -1 to -120 and never takes
        // more than is held; holdings stay whole numbers, so the int cast drops nothing.
        if (held[material] > 0 && random.bounded(100) < 45) {
            quantity = -(1 + random.bounded(static_cast<int>(held[material])));
            // Only a return can carry stop days, 1 to 5 of them, in one return out of ten.
            if (random.bounded(100) < 10)
                stopDays = 1 + random.bounded(5);
        }
        held[material] += quantity;
        // The row follows the placeholders of the czb insert: customer, contract, date, material,
        // the quantity twice (a1 and a2), a value from 1.00 to 4.99 (a4), a whole number from 0 to
        // 19 (a6) and the stop days (a8).
        rows.append({customer, number, store::dateValue(day), materialName(material), quantity,
                     quantity, 1 + random.bounded(400) / 100.0, random.bounded(20), stopDays});
    }
    return rows;
}

// A contract's deposits and rent payments, by bank and in cash, and now and then a repair fee.
void addPayments(QRandomGenerator &random, const QString &number, const QString &customer,
                 int materials, QList<QVariantList> &deposits, QList<QVariantList> &rentPaid,
                 QList<QVariantList> &repairs) {
    // One row for sp3 or sp4: customer, contract, a day within 1500 days of the first day, 银行 one
    // time in three and otherwise 现金, and an amount in whole hundreds from 100 to 5000.
    const auto payment = [&](QList<QVariantList> &rows) {
        rows.append({customer, number, store::dateValue(kFirstDay.addDays(random.bounded(1500))),
                     random.bounded(3) == 0 ? QStringLiteral("银行") : QStringLiteral("现金"),
                     100.0 * (1 + random.bounded(50))});
    };
    // Every contract gets two deposits and three rent payments. One in five also gets a repair fee
    // of 1 to 10 items at 30 each, so 4 items cost 120.
    payment(deposits);
    payment(deposits);
    for (int i = 0; i < 3; ++i)
        payment(rentPaid);
    if (random.bounded(5) == 0) {
        const double quantity = 1 + random.bounded(10);
        repairs.append({customer, number, materialName(random.bounded(materials)),
                        QStringLiteral("维修"), quantity, 30.0, quantity * 30});
    }
}

} // namespace

QString buildSyntheticStore(store::Database &db, const SyntheticShape &shape) {
    // A fixed seed makes the catalogue and the movements repeat exactly for the same shape.
    QRandomGenerator random(20240101);
    store::Transaction transaction(db);

    QList<QVariantList> catalogue;
    for (int i = 0; i < shape.materials; ++i)
        catalogue.append({materialName(i), 0.01 + random.bounded(500) / 100.0});
    db.execBatch(
        QStringLiteral(
            "INSERT INTO sp1 (namea, dj, kc1, nowkc, kc, numsb) VALUES (?, ?, 0, 0, 0, 4)"),
        catalogue);

    QList<QVariantList> contracts;
    // Movements go to the store a few hundred thousand at a time: ten times the data would not
    // fit in memory at once.
    constexpr qsizetype kMovementsPerBatch = 200000;
    const QString insertMovements = QStringLiteral(
        "INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10)"
        " VALUES (?, ?, ?, ?, ?, ?, 0, ?, 0, ?, 0, ?, 0, 0)");
    QList<QVariantList> movements;
    // Payments draw from a generator of their own, so the movements stay those of earlier stores.
    QRandomGenerator paymentRandom(20240102);
    QList<QVariantList> deposits;
    QList<QVariantList> rentPaid;
    QList<QVariantList> repairs;
    // Requires shape.contracts of at least 2, because the remaining movements are divided by
    // contracts - 1.
    const int others = shape.movements - shape.largestContract;
    for (int i = 0; i < shape.contracts; ++i) {
        const QString number = contractNumber(i);
        const QString customer = QStringLiteral("客户%1").arg(i);
        contracts.append({customer, number, store::dateValue(kFirstDay)});
        // The remaining movements are spread evenly. With the defaults, 195000 over 999 contracts
        // is 195 with remainder 195, so contracts 1 to 195 get 196 each and the rest get 195, for
        // 195000 in all.
        const int count =
            i == 0 ? shape.largestContract
                   : others / (shape.contracts - 1) + (i <= others % (shape.contracts - 1) ? 1 : 0);
        movements += contractMovements(random, number, customer, count, shape.materials);
        // A whole contract is added before the check, so a batch can run past the limit by up to
        // one contract's movements.
        if (movements.size() >= kMovementsPerBatch) {
            db.execBatch(insertMovements, movements);
            movements.clear();
        }
        addPayments(paymentRandom, number, customer, shape.materials, deposits, rentPaid, repairs);
    }
    // Every contract starts on the first day and ends on the same fixed date.
    db.execBatch(QStringLiteral("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2, bz)"
                                " VALUES (?, ?, '否', ?, '2024-12-31', '其它', 0, '')"),
                 contracts);
    // Whatever the last flush left behind; this may be empty when the final contract filled a
    // batch exactly.
    db.execBatch(insertMovements, movements);
    // Deposits go to sp3 and rent payments to sp4, through the same column list.
    for (const auto &[table, rows] : {std::pair{"sp3", &deposits}, std::pair{"sp4", &rentPaid}})
        db.execBatch(
            QStringLiteral("INSERT INTO %1 (khm, numa, datea, lx, a1) VALUES (?, ?, ?, ?, ?)")
                .arg(QLatin1String(table)),
            *rows);
    db.execBatch(QStringLiteral("INSERT INTO czb1 (khm, numa, namea, a1, a2, a3, a4)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 repairs);
    transaction.commit();
    // The first contract was given shape.largestContract movements.
    return contractNumber(0);
}
