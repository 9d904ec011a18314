/*
 * Checks the store's schema end to end: exact column names and order per table, column types on a
 * PostgreSQL server, the default rows a new store gets, table maintenance calls, work tables
 * private to one connection, nested transactions that roll back together, and quotes in bound
 * values. Each test builds its own TempStore, so no test sees another's rows. initTestCase
 * requires a store backend before any test runs. serverTables needs a throwaway PostgreSQL server
 * and skips itself, with the reason, when one cannot start.
 */
#include "fixtures/files.h"
#include "fixtures/storebackend.h"
#include "fixtures/tempstore.h"
#include "fixtures/throwawaypostgres.h"
#include "store/database.h"
#include "store/serverconnection.h"

#include <QSqlQuery>
#include <QTest>

// The stored names are data other programs and older stores rely on: exact, letter case included.
class SchemaTest : public QObject {
    Q_OBJECT
  private slots:
    // Every later test needs a backend, so this check runs once before them.
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    // One row per table: the table name and its expected columns, comma separated, in stored order
    // and letter case.
    void columns_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");
        const QString a1to10 = QStringLiteral("a1,a2,a3,a4,a5,a6,a7,a8,a9,a10");
        QStringList b, a;
        // Builds b1..b15 and a1..a15 for czbhz, whose row expands to
        // khm,numa,a0,b1,...,b15,a20,...,a23,tem1..tem4,a1,...,a15.
        for (int i = 1; i <= 15; ++i) {
            b << QStringLiteral("b%1").arg(i);
            a << QStringLiteral("a%1").arg(i);
        }
        QTest::newRow("sp1") << "sp1"
                             << "namea,dj,kc1,nowkc,kc,numsb";
        QTest::newRow("sp2") << "sp2"
                             << "khm,numa,jz,begina,enda,a1,a2,bz";
        QTest::newRow("czb") << "czb"
                             << "khm,numa,datea,namea," + a1to10;
        QTest::newRow("czb1") << "czb1"
                              << "khm,numa,namea,a1,a2,a3,a4";
        QTest::newRow("czb2") << "czb2"
                              << "khm,numa,namea,a1,a2,a3,a4";
        QTest::newRow("sp3") << "sp3"
                             << "khm,numa,datea,lx,a1";
        QTest::newRow("sp4") << "sp4"
                             << "khm,numa,datea,lx,a1";
        QTest::newRow("czbtem") << "czbtem"
                                << "numa,datea,namea," + a1to10 + ",khm,Dbegin,Dend";
        QTest::newRow("czbtem1") << "czbtem1"
                                 << "numa,datea,namea," + a1to10 + ",khm,Dbegin,Dend";
        QTest::newRow("czbhz") << "czbhz"
                               << "khm,numa,a0," + b.join(',') +
                                      ",a20,a21,a22,a23,tem1,tem2,tem3,tem4," + a.join(',');
        QTest::newRow("czbhz1") << "czbhz1"
                                << "khm,numa,a1,a2,a3,a4,a5,a6,a7,a8,a9,tem1,tem2,tem3,tem4";
        QTest::newRow("dwm") << "dwm"
                             << "a1,a2,a3,a4,indexa,a5,a6,a7,namea,b1,b2,a8,a9,sp2,sp3,sp4,sp1";
        QTest::newRow("sbpass") << "sbpass"
                                << "namea,popedoma,passa";
        QTest::newRow("srf") << "srf"
                             << "srf,a2,a4,b1,b3,b5,b6,b7,b8,b9,b10,lqsoftnow";
    }

    void columns() {
        QFETCH(QString, table);
        QFETCH(QString, columns);
        TempStore temp;
        // QStringList equality also compares order and case, so a reordered column or "dbegin" for
        // "Dbegin" fails.
        QCOMPARE(temp.db().columns(table), columns.split(','));
    }

    // On a server the same tables get real types, with the widths of the text columns, and an
    // identity column that gives their rows in the order they were entered.
    void serverTables() {
        ThrowawayPostgres server;
        // start() returns an empty string on success; any other text is the reason to skip.
        if (const QString why = server.start(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QString problem;
        const auto address = store::Address::parse(server.createDatabase("types"), &problem);
        {
            QSqlDatabase db = store::openServerConnection(*address, "types");
            QSqlQuery query(db);
            for (const store::Table &table : store::schema::tables())
                QVERIFY2(query.exec(store::schema::createServerTableSql(table)),
                         qPrintable(query.lastError().text()));
            // Gives each column as "name type" plus the maximum length when the server reports
            // one. For example sp2's khm gives "khm character varying 30", and begina, which has
            // no length, gives "begina date".
            const auto typesOf = [&](const QString &table) {
                QStringList types;
                query.prepare("SELECT column_name, data_type, character_maximum_length "
                              "FROM information_schema.columns WHERE table_name = ? "
                              "ORDER BY ordinal_position");
                query.addBindValue(table);
                query.exec();
                while (query.next())
                    types << query.value(0).toString() + ' ' + query.value(1).toString() +
                                 (query.isNull(2) ? QString() : ' ' + query.value(2).toString());
                return types;
            };
            QCOMPARE(typesOf("sp2"),
                     QStringList({"rowkey bigint", "khm character varying 30",
                                  "numa character varying 10", "jz character varying 2",
                                  "begina date", "enda date", "a1 character varying 30",
                                  "a2 double precision", "bz character varying 120"}));
            // rowkey sits at position 0, so a1..a4 take positions 1..4; mid(4, 2) yields a4 and
            // then indexa.
            QCOMPARE(typesOf("dwm").mid(4, 2),
                     QStringList({"a4 character varying 50", "indexa smallint"}));
            // With rowkey at 0, numa, datea and namea at 1..3, and a1..a10 at 4..13, positions
            // 13..16 hold a10, khm, dbegin and dend; the server reports Dbegin and Dend in
            // lowercase.
            QCOMPARE(typesOf("czbtem").mid(13, 4),
                     QStringList({"a10 double precision", "khm character varying 30", "dbegin date",
                                  "dend date"}));
            QCOMPARE(typesOf("sbpass").last(), QStringLiteral("passa character varying 128"));
            // Rows go in as 乙, 甲, 丙. Updating 乙 afterwards must not move it, so ordering by rowkey
            // gives insertion order rather than name order or last-change order.
            for (const char *name : {"乙", "甲", "丙"})
                QVERIFY(query.exec(QStringLiteral("INSERT INTO sbpass (namea) VALUES ('%1')")
                                       .arg(QString::fromUtf8(name))));
            QVERIFY(query.exec("UPDATE sbpass SET popedoma = '录入' WHERE namea = '乙'"));
            QVERIFY(query.exec("SELECT namea FROM sbpass ORDER BY rowkey"));
            QStringList order;
            while (query.next())
                order << query.value(0).toString();
            QCOMPARE(order, QStringList({"乙", "甲", "丙"}));
        }
        QSqlDatabase::removeDatabase("types");
    }

    void newStoreHasItsDefaults() {
        TempStore temp;
        auto &db = temp.db();
        // A new store starts with 14 tables, one row each in dwm and srf, and one sbpass login.
        QCOMPARE(db.dialect().tableNames(db).size(), 14);
        QCOMPARE(db.scalar("SELECT count(*) FROM dwm").toInt(), 1);
        QCOMPARE(db.scalar("SELECT count(*) FROM srf").toInt(), 1);
        QCOMPARE(db.rows("SELECT namea, popedoma FROM sbpass"),
                 (QList<store::Row>{{QStringLiteral("管理员"), QStringLiteral("管理")}}));
        // Reopening an existing store adds nothing.
        temp.reopen();
        QCOMPARE(temp.db().scalar("SELECT count(*) FROM sbpass").toInt(), 1);
    }

    void tableOperations() {
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO czbtem (namea, a1) VALUES (?, ?)", {"钢管", 3});
        db.emptyTable("czbtem");
        QCOMPARE(db.scalar("SELECT count(*) FROM czbtem").toInt(), 0);

        // Adds a float column named extra to czbtem. rebuildAs then makes czbtem1 match that
        // layout, which the columns comparison confirms.
        db.addColumn("czbtem", "extra", store::ColumnType::Float);
        db.rebuildAs("czbtem1", "czbtem");
        QCOMPARE(db.columns("czbtem1"), db.columns("czbtem"));
        db.pack();

        // A table name that also carries a second statement must raise store::Error, and sp1 must
        // still exist afterwards.
        QVERIFY_THROWS_EXCEPTION(store::Error, db.emptyTable("czbtem; DROP TABLE sp1"));
        QVERIFY(db.hasTable("sp1"));
    }

    // Work-table rows are scratch of one connection: a second run on the same folder (a command
    // beside the windows) neither sees nor overwrites them, and writing them leaves the store
    // file as it was. A column added to a stored work table reaches the copy at once.
    void workTablesAreScratchOfOneConnection() {
        TempStore temp;
        auto &db = temp.db();
        // A server store has no file, so the byte comparison is made only for file stores.
        const QByteArray before = db.isServer() ? QByteArray() : readFile(db.filePath());
        db.exec("INSERT INTO czbtem (namea, a1) VALUES (?, ?)", {"钢管", 3});
        if (!db.isServer())
            QCOMPARE(readFile(db.filePath()), before);

        // Opens a second Database on the same folder. It sees none of db's czbtem rows, and its
        // own insert does not show up in db.
        store::Database other(temp.dir(), store::Database::Mode::Open, temp.address());
        QCOMPARE(other.scalar("SELECT count(*) FROM czbtem").toInt(), 0);
        other.exec("INSERT INTO czbtem (namea, a1) VALUES (?, ?)", {"扣件", 5});
        QCOMPARE(db.rows("SELECT namea, a1 FROM czbtem"),
                 (QList<store::Row>{{QStringLiteral("钢管"), 3.0}}));

        db.addColumn("czbtem", "extra", store::ColumnType::Float);
        db.exec("INSERT INTO czbtem (namea, extra) VALUES (?, ?)", {"模板", 1.5});
        QCOMPARE(db.scalar("SELECT sum(extra) FROM czbtem").toDouble(), 1.5);
        db.rebuildAs("czbtem1", "czbtem");
        // The sum is 2.5, not 4.0, so czbtem1 has the extra column but none of czbtem's rows.
        db.exec("INSERT INTO czbtem1 (extra) VALUES (?)", {2.5});
        QCOMPARE(db.scalar("SELECT sum(extra) FROM czbtem1").toDouble(), 2.5);
    }

    void failedTransactionLeavesNothing() {
        TempStore temp;
        auto &db = temp.db();
        try {
            store::Transaction outer(db);
            db.exec("INSERT INTO sp1 (namea) VALUES (?)", {"扣件"});
            {
                // The inner commit does not survive by itself. When the insert into a missing
                // table throws, outer is destroyed uncommitted, and both sp1 rows are gone, so the
                // count is 0.
                store::Transaction inner(db);
                db.exec("INSERT INTO sp1 (namea) VALUES (?)", {"钢管"});
                inner.commit();
            }
            db.exec("INSERT INTO nosuchtable VALUES (1)");
            outer.commit();
        } catch (const store::Error &) {
        }
        QCOMPARE(db.scalar("SELECT count(*) FROM sp1").toInt(), 0);
    }

    void quotesAreJustCharacters() {
        TempStore temp;
        auto &db = temp.db();
        const QString name = QStringLiteral("O'Neil \"大\" 公司");
        // The name contains a single quote and double quotes. Bound values store it unchanged, and
        // a LIKE pattern with quotes between % wildcards finds it.
        db.exec("INSERT INTO sp2 (khm, numa) VALUES (?, ?)", {name, "A1"});
        QCOMPARE(db.scalar("SELECT numa FROM sp2 WHERE khm LIKE ?", {"%\"大\"%"}).toString(),
                 QStringLiteral("A1"));
        QCOMPARE(db.scalar("SELECT khm FROM sp2 WHERE numa=?", {"A1"}).toString(), name);
    }
};

// Builds main() on a QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(SchemaTest)
#include "tst_schema.moc"
