/*
 * Checks that GridModel over a store::ResultSet shows each value through its column's picture,
 * colours cells by a RowColours rule, and keeps a view's current row and the result set's current
 * row in step in both directions. The model is built from (field, caption, picture) triples and a
 * colour rule. setUpGrid ties a QTableView to both the model and the rows. A refresh after a
 * direct insert must reach the model's row count.
 */
#include "common/core/formats.h"
#include "common/gridmodel.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "store/resultset.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QTableView>
#include <QTest>

using namespace common;

// Grids show formatted values with the shared colour rules and follow the current row.
class GridModelTest : public QObject {
    Q_OBJECT
  private slots:
    void formattedColouredAndInStep() {
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO czb (datea, namea, a1, a5) VALUES ('2024-03-05', '钢管', 10, 0), "
                "('2024-03-09', '钢管', -4, 12.5)");
        store::ResultSet rows(db, "czb");
        GridModel model(&rows,
                        {{"datea", "日期", format::kDate},
                         {"a1", "日发生量", format::kQuantity4},
                         {"a5", "金额", format::kMoney}},
                        RowColours::Movement);
        // The tester watches the model for the whole test, including the reset that rows.refresh()
        // causes, and reports through QtTest.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Column 1 is a1 under kQuantity4, so 10 shows with four decimals as "10.0000".
        QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(),
                 QStringLiteral("10.0000"));
        QCOMPARE(model.data(model.index(0, 2), Qt::DisplayRole).toString(),
                 QString()); // zero shows empty
        QCOMPARE(model.data(model.index(1, 2), Qt::DisplayRole).toString(),
                 QStringLiteral("12.50"));
        // Under the Movement rule, row 0 (a1 10) and row 1 (a1 -4) get different backgrounds; both
        // exact colours are pinned.
        QCOMPARE(model.data(model.index(0, 1), Qt::BackgroundRole).value<QColor>(),
                 QColor(0, 255, 255));
        QCOMPARE(model.data(model.index(1, 1), Qt::BackgroundRole).value<QColor>(),
                 QColor(192, 220, 192));

        QTableView view;
        // The syncing is checked both ways: a view click moves rows.current(), and rows.setCurrent
        // moves the view.
        setUpGrid(&view, &model, &rows);
        view.setCurrentIndex(model.index(1, 0));
        QCOMPARE(rows.current(), 1);
        rows.setCurrent(0);
        QCOMPARE(view.currentIndex().row(), 0);
        // Inserted straight into the table, so the model sees the third row only after
        // rows.refresh().
        db.exec("INSERT INTO czb (datea, namea, a1) VALUES ('2024-03-10', '扣件', 3)");
        rows.refresh();
        QCOMPARE(model.rowCount(), 3);
    }

    void alternatingRows() {
        // background is static and takes the rule, a row and a third argument, here 0; rows 0 and
        // 2 share a colour and row 1 is white.
        QCOMPARE(GridModel::background(RowColours::Alternating, 0, 0), QColor(0, 255, 255));
        QCOMPARE(GridModel::background(RowColours::Alternating, 1, 0), QColor(Qt::white));
        QCOMPARE(GridModel::background(RowColours::Alternating, 2, 0), QColor(0, 255, 255));
    }
};

RENTAL_TEST_MAIN(GridModelTest)
#include "tst_gridmodel.moc"
