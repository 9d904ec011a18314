// What the summary windows decide without widgets: the grid's columns, the printed headings, the
// printed row height and when printing is open.

#include "fixtures/storebackend.h"
#include "fixtures/tempstore.h"
#include "settle/core/summaryheadings.h"
#include "settle/core/summaryprintgate.h"
#include "settle/core/summaryrowheight.h"
#include "settle/core/summarywindowkind.h"
#include "store/database.h"

#include <QTest>

using namespace settle;

// Registers SummaryKind and MaterialChoice with the meta-type system so that QTest data columns
// can hold them and QFETCH can read them back in headings().
Q_DECLARE_METATYPE(SummaryKind)
Q_DECLARE_METATYPE(MaterialChoice)

namespace {

// Builds the catalogue names 材料1 to 材料count in order, so materials(3) gives 材料1, 材料2, 材料3; a count
// of zero gives an empty list.
QStringList materials(int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("材料%1").arg(i);
    return names;
}

} // namespace

class TestSummaryRules : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before any other slot, so the store backend is checked before the row-height rows
    // open a TempStore.
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    void distributionColumns_data() {
        QTest::addColumn<int>("catalogue");
        QTest::addColumn<QStringList>("shownMaterials");

        QTest::newRow("no material") << 0 << QStringList{};
        QTest::newRow("four") << 4 << materials(4);
        // With 14 materials, a1 to a14 take catalogue names and only a15 keeps its design title
        // and stays hidden.
        QTest::newRow("fourteen: a15 hidden") << 14 << materials(14);
        QTest::newRow("fifteen: every column") << 15 << materials(15);
    }
    // The fifteen material columns between 押金 and 日租金, titled by the catalogue; those beyond
    // it keep their design title and are hidden. The first twelve titles stand out.
    void distributionColumns() {
        QFETCH(int, catalogue);
        QFETCH(QStringList, shownMaterials);

        const QList<SummaryColumn> columns =
            summaryColumns(SummaryKind::Distribution, materials(catalogue));
        QStringList fields, titles, shown, highlighted;
        for (const SummaryColumn &column : columns) {
            fields << column.field;
            titles << column.title;
            if (column.shown)
                shown << column.title;
            if (column.highlighted)
                highlighted << column.field;
        }
        // The field order does not depend on the catalogue: 25 fields, with the fifteen material
        // fields a1 to a15 at positions 5 to 19, between a0 (押金) and a20 (日租金).
        QCOMPARE(fields,
                 (QStringList{"khm", "numa", "tem2", "tem4", "a0",  "a1",  "a2",  "a3",  "a4",
                              "a5",  "a6",   "a7",   "a8",   "a9",  "a10", "a11", "a12", "a13",
                              "a14", "a15",  "a20",  "a21",  "a22", "a23", "tem1"}));
        QCOMPARE(titles.mid(0, 5), (QStringList{"单位名称", "合同号", "维修费", "赔偿费", "押金"}));
        QCOMPARE(titles.mid(20),
                 (QStringList{"日租金", "累计租金", "已交租金", "应收租金", "是否结账"}));
        // Shown columns are the five leading ones, then exactly the catalogue's materials, then
        // the five trailing ones; with 4 materials that is 5 + 4 + 5 = 14 titles.
        QCOMPARE(shown, titles.mid(0, 5) + shownMaterials + titles.mid(20));
        // The material slots beyond the catalogue run from position 5 + catalogue to 19; with 14
        // materials that is the single title at 19, and with 0 all fifteen read 材料名称.
        QCOMPARE(titles.mid(5 + catalogue, 15 - catalogue),
                 QStringList(15 - catalogue, QStringLiteral("材料名称")));
        // Highlighting is fixed to a1 to a12 whatever the catalogue, even when those columns are
        // hidden.
        QCOMPARE(highlighted, (QStringList{"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9",
                                           "a10", "a11", "a12"}));
        // Every column holds a number except the two name columns and tem1, the 是否结账 flag.
        for (const SummaryColumn &column : columns)
            QCOMPARE(column.number,
                     column.field != "khm" && column.field != "numa" && column.field != "tem1");
    }

    void feeColumns() {
        QStringList titles;
        // The fee kind ignores the catalogue: three materials still give the same eleven columns,
        // all shown and none highlighted.
        for (const SummaryColumn &column : summaryColumns(SummaryKind::Fees, materials(3))) {
            titles << column.field + u' ' + column.title;
            QVERIFY(column.shown);
            QVERIFY(!column.highlighted);
        }
        QCOMPARE(titles,
                 (QStringList{"khm 客户名称", "numa 合同号", "a1 租金费", "a2 维修费", "a3 赔偿费",
                              "a4 已交押金(银行)", "a5 已交押金(现金)", "a6 已交租金(银行)",
                              "a7 已交租金(现金)", "a8 应收租金", "a9 是否结帐"}));
    }

    void headings_data() {
        QTest::addColumn<SummaryKind>("kind");
        QTest::addColumn<int>("catalogue");
        QTest::addColumn<MaterialChoice>("material");
        // An item mapped to an invalid QVariant must be absent from the headings, while an empty
        // string must be present and empty.
        QTest::addColumn<QVariantMap>("texts"); // by item; an absent item is not set
        QTest::addColumn<bool>("continuation");

        const auto D = SummaryKind::Distribution;
        const auto F = SummaryKind::Fees;
        const QString open = QStringLiteral("结帐类型:未结帐");
        const QString cutOff = QStringLiteral("截止日期:2024年1月5日");
        // Memo101 to Memo115 are the fifteen material headings. Six names leave Memo107 onward
        // empty, and the distribution kind repeats the settle and cut-off texts in Memo72 and
        // Memo74.
        QTest::newRow("distribution, six materials: one page")
            << D << 6 << MaterialChoice{}
            << QVariantMap{{"Memo13", open},   {"Memo72", open},     {"Memo24", cutOff},
                           {"Memo74", cutOff}, {"Memo101", "材料1"}, {"Memo106", "材料6"},
                           {"Memo107", ""},    {"Memo115", ""}}
            << false;
        QTest::newRow("distribution, seven materials: the continuation too")
            << D << 7 << MaterialChoice{}
            << QVariantMap{{"Memo106", "材料6"},
                           {"Memo107", "材料7"},
                           {"Memo108", ""},
                           {"Memo115", ""}}
            << true;
        QTest::newRow("distribution, fifteen")
            << D << 15 << MaterialChoice{} << QVariantMap{{"Memo115", "材料15"}} << true;
        // A picked material is ignored by the distribution kind: Memo13 stays the plain settle
        // text without any material name.
        QTest::newRow("distribution takes no material choice")
            << D << 2 << MaterialChoice{true, "材料2"} << QVariantMap{{"Memo13", open}} << false;
        // The fee kind appends the material choice to Memo13 and sets neither Memo72 nor any
        // material heading.
        QTest::newRow("fees, 全部材料") << F << 7 << MaterialChoice{}
                                        << QVariantMap{{"Memo13", "结帐类型:未结帐,全部材料"},
                                                       {"Memo24", cutOff},
                                                       {"Memo72", QVariant()},
                                                       {"Memo101", QVariant()}}
                                        << false;
        QTest::newRow("fees, 分类材料 picked")
            << F << 3 << MaterialChoice{true, "材料2"}
            << QVariantMap{{"Memo13", "结帐类型:未结帐,材料2"}} << false;
        // A 分类材料 choice with no name falls back to the catalogue's first entry, here 材料1.
        QTest::newRow("fees, 分类材料 with no name picked: the first material")
            << F << 3 << MaterialChoice{true, {}}
            << QVariantMap{{"Memo13", "结帐类型:未结帐,材料1"}} << false;
    }
    void headings() {
        QFETCH(SummaryKind, kind);
        QFETCH(int, catalogue);
        QFETCH(MaterialChoice, material);
        QFETCH(QVariantMap, texts);
        QFETCH(bool, continuation);

        const SummaryHeadings headings =
            summaryHeadings(kind, materials(catalogue), QDate(2024, 1, 5), material);
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            // Presence is checked separately from the value, because an absent item and an empty
            // one both compare equal as strings.
            QCOMPARE(headings.texts.contains(it.key()), it.value().isValid());
            QCOMPARE(headings.texts.value(it.key()), it.value().toString());
        }
        QCOMPARE(headings.continuationPrinted, continuation);
    }

    // The month and day are written without zero padding, so 3 and 7 stay single digits.
    void cutOffWithoutLeadingZeros() {
        QCOMPARE(cutOffText(QDate(2024, 11, 25)), QStringLiteral("截止日期:2024年11月25日"));
        QCOMPARE(cutOffText(QDate(2004, 3, 7)), QStringLiteral("截止日期:2004年3月7日"));
    }

    void rowHeight_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("read");

        QTest::newRow("as installed") << QVariant(20.0) << 20;
        QTest::newRow("rounded") << QVariant(33.6) << 34;
        // Readings are rounded and clamped to 10 through 999, so 33.6 gives 34, 5 and -40 give 10,
        // and 1200 gives 999; an empty or non-numeric value gives the installed 20.
        QTest::newRow("below 10") << QVariant(5) << 10;
        QTest::newRow("negative") << QVariant(-40) << 10;
        QTest::newRow("above 999") << QVariant(1200) << 999;
        QTest::newRow("empty: as installed") << QVariant() << 20;
        QTest::newRow("text: as installed") << QVariant("高") << 20;
    }
    void rowHeight() {
        QFETCH(QVariant, stored);
        QFETCH(int, read);
        TempStore temp;
        // Only the text row is skipped on a server, since such a store cannot hold text in these
        // columns.
        if (temp.db().isServer() && stored.typeId() == QMetaType::QString)
            QSKIP("a server's number columns hold numbers only");
        // b9 and b10 are read by the same rule, so every row checks both columns.
        for (const char *column : {"b9", "b10"}) {
            temp.db().exec(QStringLiteral("UPDATE srf SET %1 = ?").arg(column), {stored});
            QCOMPARE(printRowHeight(temp.db(), column), read);
        }
    }

    void rowHeightStoredInRange_data() {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("stored");
        QTest::newRow("inside") << 45 << 45;
        QTest::newRow("lowest") << 10 << 10;
        QTest::newRow("below") << 9 << 10;
        QTest::newRow("above") << 1000 << 999;
    }
    void rowHeightStoredInRange() {
        QFETCH(int, set);
        QFETCH(int, stored);
        TempStore temp;
        // setPrintRowHeight returns the clamped value it stored, so 1000 becomes 999 and 9 becomes
        // 10, which the following query reads back.
        QCOMPARE(setPrintRowHeight(temp.db(), "b10", set), stored);
        QCOMPARE(temp.db().scalar("SELECT b10 FROM srf").toInt(), stored);
        // Writing b10 leaves b9 at the installed 20.
        QCOMPARE(temp.db().scalar("SELECT b9 FROM srf").toInt(), 20); // the other one stays
    }

    void printGate_data() {
        // Each event is r followed by a line count, or c for a change of the search text or date;
        // events are separated by spaces.
        QTest::addColumn<QString>("events"); // r3: a run with three lines, r0: with none, c: a
                                             // change of search text or date
        QTest::addColumn<bool>("open");
        QTest::newRow("closed before any run") << "" << false;
        QTest::newRow("a run with lines") << "r3" << true;
        QTest::newRow("a run without lines") << "r0" << false;
        QTest::newRow("changed after the run") << "r3 c" << false;
        QTest::newRow("run again after the change") << "r3 c r3" << true;
        // The latest run decides the state, so an empty run closes printing even after a run that
        // had lines.
        QTest::newRow("an empty run after one with lines") << "r3 r0" << false;
    }
    void printGate() {
        QFETCH(QString, events);
        QFETCH(bool, open);
        SummaryPrintGate gate;
        // Any event other than c counts as a run; mid(1) drops the r, so "r3" passes 3 and "r0"
        // passes 0.
        for (const QString &event : events.split(u' ', Qt::SkipEmptyParts)) {
            if (event == u'c')
                gate.inputChanged();
            else
                gate.ran(event.mid(1).toInt());
        }
        QCOMPARE(gate.isOpen(), open);
    }
};

QTEST_GUILESS_MAIN(TestSummaryRules)
#include "tst_summaryrules.moc"
