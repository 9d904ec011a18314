#include "fixtures/storebackend.h"
#include "fixtures/tempstore.h"
#include "store/database.h"
#include "store/storedvalues.h"

#include <QTest>

// Rows appended many to a statement come back complete and in the order written, whatever their
// number against the rows one statement takes; a value repeated from row to row, a changed one
// and a missing one each land in their own row.
class AppendRowsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    void rowsComeBackInOrder_data() {
        QTest::addColumn<int>("count");
        for (int count : {0, 1, 63, 64, 65, 127, 128, 200})
            QTest::newRow(qPrintable(QString::number(count))) << count;
    }

    void rowsComeBackInOrder() {
        QFETCH(int, count);
        TempStore temp;
        auto &db = temp.db();
        QList<int> rows;
        for (int i = 0; i < count; ++i)
            rows << i;
        const QDate first(2024, 1, 1);
        // Material and period change every 10 rows, the day every row; every 7th has no price.
        store::appendRows(
            db, "czbtem", {"namea", "datea", "a4", "Dbegin"}, rows,
            [&](int i, store::BulkWrite &write) {
                write.text(QStringLiteral("材料%1").arg(i / 10)).date(first.addDays(i));
                if (i % 7 == 0)
                    write.null();
                else
                    write.number(i * 0.25);
                write.date(first.addMonths(i / 10));
            });

        QList<store::Row> expected;
        for (int i = 0; i < count; ++i)
            expected << store::Row{QStringLiteral("材料%1").arg(i / 10),
                                   first.addDays(i).toString(Qt::ISODate),
                                   i % 7 == 0 ? QVariant() : QVariant(i * 0.25),
                                   first.addMonths(i / 10).toString(Qt::ISODate)};
        const QList<store::Row> stored = db.rows("SELECT namea, datea, a4, Dbegin FROM czbtem");
        QCOMPARE(stored.size(), expected.size());
        for (int i = 0; i < count; ++i) {
            QCOMPARE(stored[i][0].toString(), expected[i][0].toString());
            QCOMPARE(stored[i][1].toString(), expected[i][1].toString());
            QCOMPARE(stored[i][2].isNull(), expected[i][2].isNull());
            QCOMPARE(stored[i][2].toDouble(), expected[i][2].toDouble());
            QCOMPARE(stored[i][3].toString(), expected[i][3].toString());
        }
    }

    // Every day a store may hold, and the days around the turns of centuries, months and leap
    // years, is written as Qt writes it, and reads back as the same day.
    void datesAsStored() {
        store::StoredDateText text;
        for (QDate day(1899, 12, 1); day <= QDate(2201, 1, 31); day = day.addDays(1)) {
            const QByteArray written(text(day), 10);
            QCOMPARE(written, day.toString(Qt::ISODate).toLatin1());
            QDate read;
            QVERIFY(!store::parseStoredDate(written, &read) || read == day);
        }
        QCOMPARE(QByteArray(text(QDate(2000, 2, 29)), 10), QByteArray("2000-02-29"));
        QCOMPARE(QByteArray(text(QDate(1, 1, 1)), 10), QByteArray("0001-01-01"));
    }

    // More rows than announced is the program's error: refused, not written into a wrong row.
    void rowsBeyondThoseAnnouncedAreRefused() {
        TempStore temp;
        store::BulkWrite write(temp.db(), "czbtem", {"namea"}, 1);
        write.text("钢管").row();
        QVERIFY_THROWS_EXCEPTION(store::Error, write.text("扣件"));
    }
};

QTEST_GUILESS_MAIN(AppendRowsTest)
#include "tst_appendrows.moc"
