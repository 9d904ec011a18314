// A statement or summary to a cut-off date is the same whether or not movements dated after it
// have been entered: a yard that enters next month's first movements before printing this
// month's statements bills this month as it was.

#include "fixtures/statementfixture.h"
#include "fixtures/storebackend.h"
#include "settle/core/contractlist.h"
#include "settle/core/openstatement.h"
#include "settle/core/summary.h"
#include "store/database.h"

#include <QTemporaryDir>
#include <QTest>

using namespace settle;

namespace {

enum class What { Statement, RangeStatement, Distribution, Fees };

// The lines the user would see, as text, from a store filled by the statement fixture.
QStringList computed(store::Database &db, What what, Method method, const QDate &cutOff) {
    if (what == What::Distribution || what == What::Fees) {
        const SummaryRequest request{what == What::Fees ? SummaryKind::Fees
                                                        : SummaryKind::Distribution,
                                     listContracts(db, ContractScope::Open),
                                     cutOff,
                                     method,
                                     {}};
        const std::optional<TableLines> lines = runSummary(db, request);
        QStringList texts;
        for (const QVariantList &line : lines->lines) {
            QStringList fields;
            for (const QVariant &value : line)
                fields << value.toString();
            texts << fields.join(u',');
        }
        return texts;
    }
    const bool range = what == What::RangeStatement;
    const StatementChoice choice{"HT001", range ? QDate(2024, 1, 20) : QDate(), cutOff, range,
                                 method};
    const auto opened = openStatement(db, choice);
    if (const QString *refusal = std::get_if<QString>(&opened))
        return {*refusal};
    return statementfixture::csvLines(std::get<OpenedStatement>(opened).result.rows);
}

} // namespace

Q_DECLARE_METATYPE(What)
Q_DECLARE_METATYPE(Method)

class TestCutOff : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    void laterMovementsChangeNothing_data() {
        QTest::addColumn<What>("what");
        QTest::addColumn<Method>("method");
        QTest::addColumn<QDate>("cutOff");

        // HT001 moves on 01-05, 01-20, 01-25, 02-10 (a return and an issue), 02-15 and 03-01.
        // 02-10 is itself a movement date (its movements count); after 02-12 come 02-15 and
        // 03-01.
        const std::pair<What, const char *> kinds[] = {{What::Statement, "statement"},
                                                       {What::RangeStatement, "range statement"},
                                                       {What::Distribution, "distribution"},
                                                       {What::Fees, "fees"}};
        const std::pair<Method, int> methods[] = {
            {Method::LookBack, 0}, {Method::LookBackInclusive, 1}, {Method::LookAhead, 2}};
        for (const QDate &cutOff : {QDate(2024, 2, 10), QDate(2024, 2, 12)})
            for (const auto &[what, name] : kinds)
                for (const auto &[method, code] : methods)
                    QTest::addRow("%s to %s, method %d", name, qPrintable(cutOff.toString("MM-dd")),
                                  code)
                        << what << method << cutOff;
    }

    void laterMovementsChangeNothing() {
        QFETCH(What, what);
        QFETCH(Method, method);
        QFETCH(QDate, cutOff);

        QTemporaryDir withLater;
        QTemporaryDir without;
        store::Database entered(withLater.path());
        store::Database upToCutOff(without.path());
        statementfixture::fill(entered);
        statementfixture::fill(upToCutOff);
        upToCutOff.exec("DELETE FROM czb WHERE datea > ?", {cutOff.toString(Qt::ISODate)});
        QVERIFY(entered
                    .scalar("SELECT count(*) FROM czb WHERE numa = 'HT001' AND datea > ?",
                            {cutOff.toString(Qt::ISODate)})
                    .toInt() > 0);

        const QStringList expected = computed(upToCutOff, what, method, cutOff);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(computed(entered, what, method, cutOff), expected);
    }
};

QTEST_GUILESS_MAIN(TestCutOff)
#include "tst_cutoff.moc"
