#include "fixtures/storebackend.h"
#include "fixtures/tempstore.h"
#include "store/resultset.h"

#include <QTest>

// The rows a window shows: natural order, the current row across re-reads, a selection's rows.
class ResultSetTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    void naturalOrderAndCurrentRow() {
        TempStore temp;
        auto &db = temp.db();
        store::ResultSet rows(db, "sp1");
        QVERIFY(rows.isEmpty());
        QCOMPARE(rows.current(), -1);
        QVERIFY(rows.value("namea").isNull());
        for (const char *name : {"钢管", "扣件", "模板"})
            db.exec("INSERT INTO sp1 (namea, dj) VALUES (?, 0.5)", {QString::fromUtf8(name)});
        rows.refresh();
        QCOMPARE(rows.count(), 3);
        QCOMPARE(rows.value(2, "namea").toString(), QStringLiteral("模板"));

        QVERIFY(rows.locate({"namea"}, {QStringLiteral("扣件")}));
        QCOMPARE(rows.current(), 1);
        QCOMPARE(rows.value("DJ").toDouble(), 0.5); // field names are not case-sensitive
        db.exec("UPDATE sp1 SET dj = 0.75 WHERE namea = ?", {QStringLiteral("扣件")});
        rows.refresh(); // the current row stays current
        QCOMPARE(rows.value("namea").toString(), QStringLiteral("扣件"));
        QCOMPARE(rows.value("dj").toDouble(), 0.75);

        db.exec("DELETE FROM sp1 WHERE " + db.rowKey() + " = ?", {rows.rowId(1)});
        rows.refresh(); // a row gone leaves its position current
        QCOMPARE(rows.count(), 2);
        QCOMPARE(rows.value(0, "namea").toString(), QStringLiteral("钢管"));
        QCOMPARE(rows.value("namea").toString(), QStringLiteral("模板"));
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

    // Rows just written are shown as a read of them gives them, whatever the order of the
    // columns they come in; a field they lack is empty, and the current row keeps its place.
    void rowsShownAsWritten() {
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO sp1 (namea, dj) VALUES ('钢管', 0.5)");
        store::ResultSet rows(db, "sp1", QStringList{"DJ", "namea"},
                              {{0.25, QStringLiteral("扣件")}, {0.5, QStringLiteral("模板")}});
        QCOMPARE(rows.count(), 2);
        QCOMPARE(rows.value(1, "namea").toString(), QStringLiteral("模板"));
        QCOMPARE(rows.value(0, "dj").toDouble(), 0.25);
        QVERIFY(rows.value(0, "kc").isNull());
        rows.setCurrent(1);
        rows.showWritten({"namea"}, {{QStringLiteral("甲")}, {QStringLiteral("乙")}});
        QCOMPARE(rows.value("namea").toString(), QStringLiteral("乙"));
        QVERIFY(rows.value("dj").isNull());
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
