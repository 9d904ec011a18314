// A yard's records brought in from Paradox table files written by pxlib: every value as it was
// stored (empty stays empty, dates to the day, texts from GBK, rows in their order), the store's
// defaults replaced, the summary; and every refusal leaving the store's bytes as they were.

#include "backup/core/archivereader.h"
#include "fixtures/files.h"
#include "fixtures/paradoxwriter.h"
#include "fixtures/tablearchive.h"
#include "fixtures/tempstore.h"
#include "fixtures/yardrecords.h"
#include "import/core/importtables.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

using yardrecords::Table;

namespace {

// Turns each result row into its fields joined by '|', writing SQL NULL as 空 so that a null and an
// empty string stay apart; a row (钢管, 1.2, NULL) becomes "钢管|1.2|空". Every expected list below is
// written in this form.
QStringList column(store::Database &db, const QString &sql) {
    QStringList values;
    for (const store::Row &row : db.rows(sql)) {
        QStringList fields;
        for (const QVariant &value : row)
            fields << (value.isNull() ? QStringLiteral("空") : value.toString());
        values << fields.join(u'|');
    }
    return values;
}

// Drops a field from a table's layout and from each of its rows.
void dropField(Table &table, const QString &name) {
    // Only the first field whose name matches, ignoring case, is removed, together with the value
    // at that same index in each row, so the rows stay aligned with the layout; a name that no
    // field has changes nothing.
    for (qsizetype i = 0; i < table.fields.size(); ++i)
        if (table.fields[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            table.fields.removeAt(i);
            for (QVariantList &row : table.rows)
                if (i < row.size())
                    row.removeAt(i);
            return;
        }
}

// The summary of the yard's records, counted by hand.
QStringList expectedSummary(const QString &folder) {
    // The first line holds the source folder in native separators, so the expected text follows
    // whichever folder the import read: the written one or the extracted one. The counts are the
    // row counts of yardrecords::yard(); czb's 8 matches the eight czb rows checked in
    // everyValueAsStored.
    return {QStringLiteral("已从 %1 导入数据表：").arg(QDir::toNativeSeparators(folder)),
            QStringLiteral("数据表\t行数"),
            "czb\t8",
            "czb1\t1",
            "czb2\t1",
            "dwm\t1",
            "sbpass\t2",
            "sp1\t3",
            "sp2\t3",
            "sp3\t2",
            "sp4\t2",
            "srf\t1",
            QStringLiteral("合同：未结帐 2 个，已结帐 1 个"),
            QStringLiteral("出入库日期：2000-02-29 至 2024-03-31"),
            QStringLiteral("未导入的字段（本程序不用）：sp2.dh"),
            QStringLiteral("检查：发现 1 个问题，请核对："),
            QStringLiteral("问题\t数据表\t行\t字段\t值"),
            QStringLiteral("客户名与出入库数据不一致\tsp2\t3\tkhm\tHT003：乙公司 / 乙建设公司")};
}

} // namespace

class ImportTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { REQUIRE_PARADOX_WRITER(); }

    void everyValueAsStored() {
        // written() keeps the temporary folder alive until the test object is destroyed, so the
        // files stay for the whole test.
        const QString folder = written(yardrecords::yard());
        TempStore store;
        const importer::ImportResult result = importer::importTables(folder, store.db());
        QVERIFY2(result.ok, qPrintable(result.message));
        store::Database &db = store.db();

        // Ordering by rowid checks that rows land in the order of the file; 空 marks values that
        // were empty in the file and must be NULL in the store, and each date comes back as an ISO
        // day, leap days included.
        QCOMPARE(
            column(db, "SELECT khm, numa, jz, begina, enda, a1, a2, bz FROM sp2 ORDER BY "
                       "rowid"),
            (QStringList{QStringLiteral("甲建筑公司|HT001|否|2023-12-31|2024-12-31|其它|空|"
                                        "二月按闰年计"),
                         QStringLiteral("乙建设公司|HT002|是|2000-02-29|2000-12-31|运费|150|空"),
                         QStringLiteral("乙公司|HT003|否|2024-01-31|2024-06-30|其它|0|空")}));
        // Outgoing quantities are negative, as written in the file.
        QCOMPARE(column(db, "SELECT khm, numa, datea, namea, a1, a2, a3, a4, a6, a8, a10 FROM czb "
                            "ORDER BY rowid"),
                 (QStringList{
                     QStringLiteral("甲建筑公司|HT001|2024-01-31|钢管|200|200|0|0.05|空|空|0"),
                     QStringLiteral("甲建筑公司|HT001|2024-02-29|钢管|-50|-50|0|0.05|空|3|0"),
                     QStringLiteral("甲建筑公司|HT001|2024-03-31|钢管|-150|-150|0|0.05|空|空|0"),
                     QStringLiteral("甲建筑公司|HT001|2024-01-31|扣件|1000|1000|0|0.01|20|空|0"),
                     QStringLiteral("甲建筑公司|HT001|2024-02-29|扣件|-1000|-1000|0|0.01|-20|空|0"),
                     QStringLiteral("乙建设公司|HT002|2000-02-29|模板|10|10|0|1.2|空|空|0"),
                     QStringLiteral("乙建设公司|HT002|2000-12-31|模板|-10|-10|0|1.2|空|空|0"),
                     QStringLiteral("乙建设公司|HT003|2024-01-31|钢管|30|30|0|0.05|空|空|0")}));
        // A material without decimals gets the 4 places the upgrade gives; an empty stock stays
        // empty.
        QCOMPARE(
            column(db, "SELECT namea, dj, kc1, kc, numsb FROM sp1 ORDER BY rowid"),
            (QStringList{QStringLiteral("钢管|0.05|空|5000|2"), QStringLiteral("扣件|0.01|空|空|4"),
                         QStringLiteral("模板|1.2|空|800|4")}));
        QCOMPARE(column(db, "SELECT khm, numa, datea, lx, a1 FROM sp4 ORDER BY rowid"),
                 (QStringList{QStringLiteral("甲建筑公司|HT001|2024-03-31|现金|300"),
                              QStringLiteral("乙建设公司|HT003|2024-02-29|银行|空")}));
        QCOMPARE(column(db, "SELECT khm, namea, a1, a2, a3, a4 FROM czb2"),
                 QStringList{QStringLiteral("甲建筑公司|扣件|赔偿费|7|6.5|45.5")});
        // The installation defaults are replaced, the first account first.
        QCOMPARE(
            column(db, "SELECT namea, popedoma, passa FROM sbpass ORDER BY rowid"),
            (QStringList{QStringLiteral("管理员|管理|8888"), QStringLiteral("张会计|录入|1234")}));
        QCOMPARE(column(db, "SELECT a1, a2, indexa, a7 FROM dwm"),
                 QStringList{QStringLiteral("岚岳建筑材料租赁站|制表人：王|0|空")});
        QCOMPARE(column(db, "SELECT srf, a2, a4, b1, b8, lqsoftnow FROM srf"),
                 QStringList{QStringLiteral(
                     "不使用自动开启输入法|delsetupfile|1|2|20|C:\\LQSOFT\\SBKT.EXE")});
        // Leftover rows of the work tables stay behind.
        for (const QString &table : QStringList{"czbtem", "czbtem1", "czbhz", "czbhz1"})
            QCOMPARE(db.scalar("SELECT count(*) FROM main." + table).toInt(), 0);

        // The summary reports HT003 with one customer name in sp2 and another in czb, yet the
        // import still succeeds: a mismatch is listed for checking, not refused.
        QCOMPARE(importer::summaryLines(result.summary), expectedSummary(folder));
    }

    // Tables of a version before the later columns: the upgrade gives them, as it gives an older
    // store its columns.
    void tablesOfAnEarlierVersion() {
        // The fixture's full tables, with the later columns then dropped from the layouts and the
        // rows alike.
        QList<Table> tables = yardrecords::yard();
        for (const char *field : {"kc1", "nowkc", "kc", "numsb"})
            dropField(yardrecords::table(tables, "sp1"), field);
        dropField(yardrecords::table(tables, "czb"), "a10");
        dropField(yardrecords::table(tables, "sp2"), "bz");
        dropField(yardrecords::table(tables, "srf"), "lqsoftnow");
        TempStore store;
        const importer::ImportResult result = importer::importTables(written(tables), store.db());
        QVERIFY2(result.ok, qPrintable(result.message));
        // With kc and numsb absent from the file, kc is NULL and every material gets 4 places,
        // where the full files gave 钢管 2.
        QCOMPARE(column(store.db(), "SELECT namea, kc, numsb FROM sp1 ORDER BY rowid"),
                 (QStringList{QStringLiteral("钢管|空|4"), QStringLiteral("扣件|空|4"),
                              QStringLiteral("模板|空|4")}));
        // All eight czb rows lack a10 in the file, so all eight hold NULL.
        QCOMPARE(column(store.db(), "SELECT count(*) FROM czb WHERE a10 IS NULL"),
                 QStringList{"8"});
    }

    void refusalChangesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("said");

        // how picks one way to spoil the input; every fragment in said must appear in the refusal
        // message.
        QTest::newRow("table file missing") << "missing" << QStringList{"sp3.db", "缺少数据表文件"};
        QTest::newRow("file pxlib cannot read")
            << "unreadable" << QStringList{"sp4.db", QStringLiteral("无法读取数据表文件")};
        QTest::newRow("file cut short") << "cut short" << QStringList{"CZB.DB", "不完整"};
        QTest::newRow("text not GBK")
            << "not gbk" << QStringList{"数据表 sp2", "第 2 行字段 khm", "不是 GBK 编码"};
        QTest::newRow("text wider than its column")
            << "too wide" << QStringList{"数据表 sp2", "第 1 行字段 khm", "32 个字节", "30 个字节"};
        QTest::newRow("date out of range")
            << "old date" << QStringList{"数据表 czb", "第 3 行字段 datea", "1899-12-31"};
        QTest::newRow("number in a date field")
            << "number date" << QStringList{"数据表 sp3", "第 1 行字段 datea", "只能是日期"};
        QTest::newRow("field missing") << "no field" << QStringList{"CZB.DB", "没有字段 namea"};
        QTest::newRow("two rows of settings")
            << "two settings" << QStringList{"srf.db", "实有 2 行"};
        QTest::newRow("store holds a contract") << "contract" << QStringList{"合同 1 个"};
        QTest::newRow("store holds a material") << "material" << QStringList{"材料 1 种"};
    }
    void refusalChangesNothing() {
        QFETCH(QString, how);
        QFETCH(QStringList, said);
        QList<Table> tables = yardrecords::yard();
        Table &contracts = yardrecords::table(tables, "sp2");
        if (how == "not gbk") {
            // rows[1] is the second row, which the message calls 第 2 行; the second byte pair has a
            // second byte of 0x20, under the 0x40 the decoder requires.
            contracts.rows[1][0] = QByteArray("\xd2\xd2\x81\x20");
        } else if (how == "too wide") {
            contracts.fields[0].length = 40;
            contracts.rows[0][0] = QStringLiteral("甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳");
        } else if (how == "old date") {
            // rows[2], field 2 is datea of the third czb row, reported as 第 3 行.
            yardrecords::table(tables, "czb").rows[2][2] = QDate(1899, 12, 31);
        } else if (how == "number date") {
            // The layout now declares the field a number, so the file holds a number where the
            // import expects a date.
            yardrecords::table(tables, "sp3").fields[2].type = yardrecords::FieldType::Number;
            yardrecords::table(tables, "sp3").rows[0][2] = 20240131.0;
        } else if (how == "no field") {
            dropField(yardrecords::table(tables, "czb"), "namea");
        } else if (how == "two settings") {
            Table &settings = yardrecords::table(tables, "srf");
            // Duplicates the single settings row; the import insists on exactly one.
            settings.rows << settings.rows.first();
        }
        const QString folder = written(tables);
        const QDir dir(folder);
        // These three spoil the files on disk after they are written, since they concern the bytes
        // rather than the table contents.
        if (how == "missing") {
            QVERIFY(QFile::remove(dir.filePath("sp3.db")));
        } else if (how == "unreadable") {
            QVERIFY(writeFile(dir.filePath("sp4.db"), QByteArray("这不是数据表").repeated(200)));
        } else if (how == "cut short") {
            const QByteArray bytes = readFile(dir.filePath("CZB.DB"));
            // Drops the last 100 bytes of CZB.DB.
            QVERIFY(writeFile(dir.filePath("CZB.DB"), bytes.left(bytes.size() - 100)));
        }
        TempStore store;
        // One existing contract or material is enough to refuse the import, since it would replace
        // what the store holds.
        if (how == "contract")
            store.db().exec("INSERT INTO sp2 (khm, numa, jz) VALUES ('丙', 'HT9', '否')");
        if (how == "material")
            store.db().exec("INSERT INTO sp1 (namea, dj) VALUES ('钢管', 1)");
        // Taken after the rows above are inserted, so only the import's own effect is compared.
        const QByteArray before = storeChecksum(store.dir());

        const importer::ImportResult result = importer::importTables(folder, store.db());
        QVERIFY(!result.ok);
        // Every refusal is framed the same way, whatever the cause: the same opening words and the
        // same closing sentence.
        QVERIFY2(result.message.startsWith(QStringLiteral("无法导入：")),
                 qPrintable(result.message));
        QVERIFY2(result.message.endsWith(QStringLiteral("没有写入任何数据。")),
                 qPrintable(result.message));
        for (const QString &words : said)
            QVERIFY2(result.message.contains(words), qPrintable(result.message));
        // Comparing the store folder's checksum proves more than equal rows: not one byte of the
        // store may change.
        QCOMPARE(storeChecksum(store.dir()), before);
    }

    // An earlier installation's backup is an archive of these files: once extracted, they are
    // imported the same way.
    void tableFilesFromAnArchive() {
        const QString folder = written(yardrecords::yard());
        const QTemporaryDir out;
        const QString archive = QDir(out.path()).filePath("backup.zip");
        QVERIFY(zipTableFiles(folder, archive));
        const QString extracted = QDir(out.path()).filePath("extracted");
        // The extraction must give back 14 entries before the import reads them.
        QCOMPARE(backup::extractArchive(archive, extracted).size(), 14);
        TempStore store;
        const importer::ImportResult result = importer::importTables(extracted, store.db());
        QVERIFY2(result.ok, qPrintable(result.message));
        // Only the folder differs from the direct import's summary, so the files come out of the
        // archive intact.
        QCOMPARE(importer::summaryLines(result.summary), expectedSummary(extracted));
    }

  private:
    // Each folder is pushed into m_folders, so several folders can exist at once in one test;
    // qFatal stops the run, since no check that follows could mean anything without the files.
    QString written(const QList<Table> &tables) {
        m_folders.push_back(std::make_unique<QTemporaryDir>());
        const QString folder = m_folders.back()->path();
        if (!writeParadoxTables(folder, tables))
            qFatal("the Paradox files could not be written");
        return folder;
    }

    // Owns the temporary folders; they are removed only when the test object is destroyed.
    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
};

QTEST_GUILESS_MAIN(ImportTest)
#include "tst_import.moc"
