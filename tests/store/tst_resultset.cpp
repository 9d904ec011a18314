#include "fixtures/tempstore.h"
#include "store/resultset.h"

#include <QTest>

// The editable result that maintenance windows post through.
class ResultSetTest : public QObject {
    Q_OBJECT
  private slots:
    void appendEditRemoveInNaturalOrder() {
        TempStore temp;
        store::ResultSet rows(temp.db(), "sp1");
        QVERIFY(rows.isEmpty());
        for (const char *name : {"钢管", "扣件", "模板"}) {
            rows.append();
            rows.setField("namea", QString::fromUtf8(name));
            rows.setField("DJ", 0.5); // field names are not case-sensitive
            rows.post();
        }
        QCOMPARE(rows.count(), 3);
        QCOMPARE(rows.value(rows.current(), "namea").toString(), QStringLiteral("模板"));

        QVERIFY(rows.locate({"namea"}, {QStringLiteral("扣件")}));
        QCOMPARE(rows.current(), 1);
        rows.edit();
        rows.setField("dj", 0.75);
        QCOMPARE(rows.value("dj").toDouble(), 0.75);
        rows.cancel();
        QCOMPARE(rows.value("dj").toDouble(), 0.5);
        rows.setField("dj", 0.75);
        rows.post();
        QCOMPARE(temp.db()
                     .scalar("SELECT dj FROM sp1 WHERE namea=?", {QStringLiteral("扣件")})
                     .toDouble(),
                 0.75);

        rows.remove();
        QCOMPARE(rows.count(), 2);
        QCOMPARE(rows.value(0, "namea").toString(), QStringLiteral("钢管"));
        QCOMPARE(rows.value(1, "namea").toString(), QStringLiteral("模板"));
        QVERIFY(!rows.locate({"namea"}, {QStringLiteral("扣件")}));
    }

    void filteredAndOrdered() {
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO sp2 (khm, numa, jz) VALUES ('乙', 'B', '否'), ('甲', 'A', '是'), "
                "('丙', 'C', '否')");
        store::ResultSet open(db, "sp2", "jz=?", {QStringLiteral("否")}, "numa DESC");
        QCOMPARE(open.count(), 2);
        QCOMPARE(open.value(0, "numa").toString(), QStringLiteral("C"));
        open.setFilter("jz=?", {QStringLiteral("是")}); // the order stays
        QCOMPARE(open.count(), 1);
        open.setQuery({}, {}, "numa");
        QCOMPARE(open.count(), 3);
        QCOMPARE(open.value(0, "numa").toString(), QStringLiteral("A"));
        open.setFilter("jz=?", {QStringLiteral("否")}); // the new order stays
        QCOMPARE(open.value(0, "numa").toString(), QStringLiteral("B"));
    }

    void failedPostKeepsTheEdit() {
        TempStore temp;
        store::ResultSet rows(temp.db(), "sp1");
        rows.append();
        rows.setField("namea", QStringLiteral("钢管"));
        temp.db().exec("DROP TABLE sp1");
        QVERIFY_THROWS_EXCEPTION(store::Error, rows.post());
        QCOMPARE(rows.state(), store::ResultSet::State::Insert);
        QCOMPARE(rows.value("namea").toString(), QStringLiteral("钢管"));
    }
};

QTEST_GUILESS_MAIN(ResultSetTest)
#include "tst_resultset.moc"
