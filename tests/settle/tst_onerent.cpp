// One contract, one rent: its statement and the fee summary charge it the same, to the cent, when
// its movements carry the catalogue's prices, whatever the prices' decimals.

#include "common/core/money.h"
#include "fixtures/tempstore.h"
#include "settle/core/contractlist.h"
#include "settle/core/openstatement.h"
#include "settle/core/statementfigures.h"
#include "settle/core/summary.h"

#include <QTest>

using namespace settle;

namespace {

// "03-29 扣件 5": a movement of the contract on a day of 2024 (or on a full date), stop days after
// a fourth word.
using Movements = QStringList;

// Prices with a third decimal, each making some rent land on half a cent.
const QHash<QString, double> kPrices = {{QStringLiteral("扣件"), 0.045},
                                        {QStringLiteral("钢管"), 1.005},
                                        {QStringLiteral("模板"), 0.575},
                                        {QStringLiteral("顶托"), 2.675},
                                        {QStringLiteral("方木"), 0.035}};

// Many movements of every material, the quantities odd and even, returns never more than held;
// one a day, so that the statement's order of a day's movements and the summary's agree.
Movements manyMovements() {
    Movements movements;
    const QStringList materials = kPrices.keys();
    QHash<QString, int> held;
    for (int i = 0; i < 400; ++i) {
        const QString material = materials[(i * 7) % materials.size()];
        int quantity = 1 + (i * 13) % 9;
        if (i % 3 == 2 && held[material] >= quantity)
            quantity = -quantity;
        held[material] += quantity;
        movements << QStringLiteral("%1 %2 %3%4")
                         .arg(QDate(2024, 1, 1).addDays(i).toString(Qt::ISODate))
                         .arg(material)
                         .arg(quantity)
                         .arg(i % 11 == 5 ? QStringLiteral(" 1") : QString());
    }
    return movements;
}

} // namespace

class TestOneRent : public QObject {
    Q_OBJECT

  private slots:
    void statementEqualsFeeSummary_data() {
        QTest::addColumn<Movements>("movements");
        QTest::addColumn<QDate>("cutOff");

        const QDate endOfMonth(2024, 3, 31);
        QTest::newRow("5 pieces, 1 day at 0.045")
            << Movements{"03-29 扣件 5", "03-30 扣件 -5", "03-30 方木 5", "03-30 方木 -5"}
            << endOfMonth;
        QTest::newRow("1 piece at 1.005, 0.575 and 2.675")
            << Movements{"03-01 钢管 1",  "03-02 钢管 -1", "03-05 模板 1",
                         "03-06 模板 -1", "03-10 顶托 1",  "03-11 顶托 -1"}
            << endOfMonth;
        QTest::newRow("held to the cut-off date")
            << Movements{"03-01 扣件 7", "03-15 扣件 -2", "03-20 钢管 3", "03-21 模板 9"}
            << QDate(2024, 3, 25);
        QTest::newRow("stop days")
            << Movements{"03-01 模板 3", "03-09 模板 -1 2", "03-12 方木 5"} << endOfMonth;
        QTest::newRow("400 movements of five materials") << manyMovements() << QDate(2025, 3, 1);
        QTest::newRow("400 movements, cut off among them") << manyMovements() << QDate(2024, 9, 14);
    }

    void statementEqualsFeeSummary() {
        QFETCH(Movements, movements);
        QFETCH(QDate, cutOff);

        TempStore store;
        store::Database &db = store.db();
        for (auto price = kPrices.cbegin(); price != kPrices.cend(); ++price)
            db.exec("INSERT INTO sp1 (namea, dj, numsb) VALUES (?, ?, 0)",
                    {price.key(), price.value()});
        db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2)"
                " VALUES ('丙公司', 'HT300', '否', '2024-01-01', '2024-12-31', '其它', 0)");
        store::Transaction transaction(db);
        for (const QString &text : movements) {
            const QStringList words = text.split(u' ');
            const double quantity = words[2].toDouble();
            db.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8, a9,"
                    " a10) VALUES ('丙公司', 'HT300', ?, ?, ?, ?, 0, ?, 0, 0, 0, ?, 0, 0)",
                    {words[0].size() == 5 ? QStringLiteral("2024-") + words[0] : words[0], words[1],
                     quantity, quantity, kPrices.value(words[1]),
                     words.value(3, QStringLiteral("0")).toDouble()});
        }
        transaction.commit();

        for (const Method method :
             {Method::LookBack, Method::LookBackInclusive, Method::LookAhead}) {
            const auto opened =
                openStatement(db, {QStringLiteral("HT300"), {}, cutOff, false, method});
            if (const QString *refusal = std::get_if<QString>(&opened))
                QFAIL(qPrintable(*refusal));
            const double statement = totalRent(std::get<OpenedStatement>(opened).result.rows);

            const SummaryRequest request{
                SummaryKind::Fees, listContracts(db, ContractScope::Open), cutOff, method, {}};
            const TableLines fees = *runSummary(db, request);
            QCOMPARE(fees.lines.size(), 1);
            const double summary = fees.value(0, QStringLiteral("a1")).toDouble();

            QVERIFY(statement > 0);
            QCOMPARE(common::decimalText(statement, 2), common::decimalText(summary, 2));
        }
    }
};

QTEST_GUILESS_MAIN(TestOneRent)
#include "tst_onerent.moc"
