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
        const auto unsettled = store::Selection::where("jz=?", {QStringLiteral("否")});
        store::ResultSet open(db, "sp2", unsettled.orderedBy("numa DESC"));
        QCOMPARE(open.count(), 2);
        QCOMPARE(open.value(0, "numa").toString(), QStringLiteral("C"));
        open.select(store::Selection::where("jz=?", {QStringLiteral("是")}));
        QCOMPARE(open.count(), 1);
        open.select(store::Selection().orderedBy("numa"));
        QCOMPARE(open.count(), 3);
        QCOMPARE(open.value(0, "numa").toString(), QStringLiteral("A"));
        open.select(unsettled); // in the order entered
        QCOMPARE(open.value(0, "numa").toString(), QStringLiteral("B"));
        QCOMPARE(open.value(1, "numa").toString(), QStringLiteral("C"));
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

    // What a selection's parts take, whatever the store's dialect: a search finds %, _ and \ as
    // characters and Latin letters in either case, a list takes any number of values.
    void selectionParts() {
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO sp2 (khm, numa, jz) VALUES ('甲', 'P%1', '否'), ('乙', 'PA1', '否'),"
                " ('丙', 'U_1', '是'), ('Abc', 'B\\1', '否')");
        const auto numbers = [&](const store::Selection &selection) {
            QStringList found;
            for (const store::Row &row : db.select("numa", "sp2", selection))
                found << row.value(0).toString();
            return found;
        };
        const auto search = [](const QString &text) {
            return store::Selection::containing({"khm", "numa"}, text);
        };
        QCOMPARE(numbers(search("%")), QStringList{"P%1"});
        QCOMPARE(numbers(search("_")), QStringList{"U_1"});
        QCOMPARE(numbers(search("\\")), QStringList{"B\\1"});
        QCOMPARE(numbers(search(" aBC ")), QStringList{"B\\1"});
        QCOMPARE(numbers(search(" ")).size(), 4);
        QStringList many;
        for (int i = 0; i < 40000; ++i)
            many << QString::number(i);
        many << "U_1"
             << "PA1";
        const auto listed = store::Selection::among("numa", many);
        QCOMPARE(numbers(listed), (QStringList{"PA1", "U_1"}));
        QCOMPARE(
            numbers(listed.narrowed(store::Selection::where("jz = ?", {QStringLiteral("是")}))),
            QStringList{"U_1"});
        QCOMPARE(numbers(store::Selection::none()), QStringList());
    }
};

QTEST_GUILESS_MAIN(ResultSetTest)
#include "tst_resultset.moc"
