// The statement chooser through its real controls: period options, the price grid, and 确定
// with its refusals in their order (hand-worked contract: monthendfixture.h).

#include "common/core/clock.h"
#include "common/core/session.h"
#include "common/core/texts.h"
#include "common/messages.h"
#include "common/modal.h"
#include "fixtures/checkedgrid.h"
#include "fixtures/controls.h"
#include "fixtures/monthendfixture.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "settle/core/catalogueprices.h"
#include "settle/core/openstatement.h"
#include "settle/statementchooser.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace settle;

namespace {

// Besides HT100, 远大's HT200, whose only movement is on 2024-03-01.
void fill(store::Database &db) {
    monthend::fill(db);
    db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2)"
            " VALUES ('远大', 'HT200', '否', '2024-01-01', '2024-06-30', '其它', 0)");
    db.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10)"
            " VALUES ('远大', 'HT200', '2024-03-01', '钢管', 10, 10, 0, 0.04, 0, 0, 0, 0, 0, 0)");
}

QRadioButton *option(QWidget *chooser, int period) {
    return child<QGroupBox>(chooser, "check2")->findChildren<QRadioButton *>().at(period);
}

void showActive(QWidget *window) {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class ChooserTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        common::Session::logIn("张三", "录入");
        common::Clock::set(QDateTime(QDate(2024, 1, 31), QTime(9, 0)));
    }
    void cleanup() { common::Clock::set({}); }

    // The last contract is current; today's option proposes its first day to today, the
    // contract's option its whole period; only a date range lets the user pick dates.
    void periodOptions() {
        TempStore temp;
        fill(temp.db());
        StatementChooser chooser(temp.db());
        auto *start = child<QDateEdit>(&chooser, "d1");
        auto *cutOff = child<QDateEdit>(&chooser, "d2");
        QCOMPARE(start->date(), QDate(2024, 1, 1));
        QCOMPARE(cutOff->date(), QDate(2024, 1, 31));
        QVERIFY(!start->isEnabled() && !cutOff->isEnabled());

        option(&chooser, 1)->click();
        QCOMPARE(cutOff->date(), QDate(2024, 6, 30));
        QVERIFY(!start->isEnabled());

        option(&chooser, 2)->click();
        QVERIFY(start->isEnabled() && cutOff->isEnabled());
        start->setDate(QDate(2024, 2, 1));
        cutOff->setDate(QDate(2024, 2, 20));
        // Another contract starts the range at its first day and keeps the cut-off date.
        typeInto(child<QLineEdit>(&chooser, "Edit1"), "HT100");
        QCOMPARE(start->date(), QDate(2024, 1, 1));
        QCOMPARE(cutOff->date(), QDate(2024, 2, 20));

        option(&chooser, 0)->click();
        QCOMPARE(cutOff->date(), QDate(2024, 1, 31));
        QVERIFY(!start->isEnabled());
    }

    // Each refusal of 确定, checked in this order; the chooser stays as the user left it.
    void refusals_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("period");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("cutOff");
        QTest::addColumn<QString>("message");

        QTest::newRow("end not after start") << "HT100" << 2 << QDate(2024, 1, 20)
                                             << QDate(2024, 1, 20) << common::texts::kDatesReversed;
        // The dates come first, before the list is looked at.
        QTest::newRow("end not after start, no contract listed")
            << "无此客户" << 2 << QDate(2024, 1, 20) << QDate(2024, 1, 10)
            << common::texts::kDatesReversed;
        QTest::newRow("no contract") << "无此客户" << 0 << QDate() << QDate() << kNoContract;
        QTest::newRow("no movements from the first day to today")
            << "HT200" << 0 << QDate() << QDate() << kNoMovements;
        QTest::newRow("range ending on the first movement")
            << "HT100" << 2 << QDate(2023, 12, 1) << QDate(2024, 1, 1) << kNoMovementsInRange;
        QTest::newRow("range ending before it")
            << "HT200" << 2 << QDate(2024, 1, 1) << QDate(2024, 2, 29) << kNoMovementsInRange;
    }
    void refusals() {
        QFETCH(QString, search);
        QFETCH(int, period);
        QFETCH(QDate, start);
        QFETCH(QDate, cutOff);
        QFETCH(QString, message);
        TempStore temp;
        fill(temp.db());
        common::ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        StatementChooser chooser(temp.db());
        auto *searchBox = child<QLineEdit>(&chooser, "Edit1");
        typeInto(searchBox, search);
        option(&chooser, period)->click();
        if (start.isValid()) {
            child<QDateEdit>(&chooser, "d1")->setDate(start);
            child<QDateEdit>(&chooser, "d2")->setDate(cutOff);
        }
        child<QPushButton>(&chooser, "btn1_add")->click();

        QCOMPARE(messages->shown, QStringList{message});
        QVERIFY(windows->opened.isEmpty());
        const bool noContract = message == kNoContract;
        QCOMPARE(searchBox->text(), noContract ? QString() : search);
        if (start.isValid()) {
            QCOMPARE(child<QDateEdit>(&chooser, "d1")->date(), start);
            QCOMPARE(child<QDateEdit>(&chooser, "d2")->date(), cutOff);
        }
    }

    // 确定 sums the charges, prices the movements from the catalogue and shows the statement;
    // when it closes, the chooser lists every open contract again.
    void opensTheStatement() {
        TempStore temp;
        fill(temp.db());
        common::ScriptedWindowsGuard windows;
        StatementChooser chooser(temp.db());
        typeInto(child<QLineEdit>(&chooser, "Edit1"), "华兴");
        QStringList shown;
        int rows = 0;
        windows->steps << [&](QDialog &statement) {
            shown << child<QLabel>(&statement, "Panel1")->text() << statement.windowTitle();
            for (const char *box : {"Edit1", "Edit2", "Edit3", "Edit4"})
                shown << child<QLineEdit>(&statement, box)->text();
            rows = checkedGrid(&statement, "DBGrid1")->model()->rowCount();
        };
        child<QPushButton>(&chooser, "btn1_add")->click();

        QCOMPARE(windows->opened, QStringList{"czbcx"});
        QCOMPARE(shown, (QStringList{"现在显示的是\"华兴建筑\"合同号是\"HT100\"的数据",
                                     "租赁材料数据统计系统", "100", "50", "20", "10.5"}));
        QCOMPARE(rows, 5); // 扣件: issue, closing; 钢管: issue, return, closing
        const QList<store::Row> prices = temp.db().rows(
            QStringLiteral("SELECT DISTINCT namea, a4 FROM czb WHERE numa = 'HT100' ORDER BY 1"));
        QCOMPARE(prices, (QList<store::Row>{{"扣件", 0.01}, {"钢管", 0.04}}));
        QCOMPARE(child<QLineEdit>(&chooser, "Edit1")->text(), QString());
        QCOMPARE(checkedGrid(&chooser, "DBGrid1")->model()->rowCount(), 2);
    }

    // Whichever way 确定 is pressed, a material without a price keeps the statement shut and
    // the movements' prices as they were: a click while another box has the focus, its
    // accelerator while a price is being typed, Enter on the focused button.
    void noStatementWithoutPrices_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("click") << "click";
        QTest::newRow("accelerator while typing a price") << "accelerator";
        QTest::newRow("Enter on the button") << "enter";
    }
    void noStatementWithoutPrices() {
        QFETCH(QString, way);
        TempStore temp;
        fill(temp.db());
        common::ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        StatementChooser chooser(temp.db());
        showActive(&chooser);
        auto *ok = child<QPushButton>(&chooser, "btn1_add");
        auto *prices = checkedGrid(&chooser, "DBGrid2");
        if (way == "accelerator") {
            prices->setFocus();
            const QModelIndex steel = prices->model()->index(0, 1);
            prices->setCurrentIndex(steel);
            prices->edit(steel);
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(editor);
            editor->clear();
            typeInto(editor, "0");
            QTest::keyClick(&chooser, Qt::Key_Y, Qt::AltModifier);
        } else {
            temp.db().exec("UPDATE sp1 SET dj = 0 WHERE namea = '钢管'");
            if (way == "click") {
                child<QLineEdit>(&chooser, "Edit1")->setFocus();
                ok->click();
            } else {
                ok->setFocus();
                QTest::keyClick(ok, Qt::Key_Return);
            }
        }
        QTRY_COMPARE(messages->shown, QStringList{kPriceMissing});
        QVERIFY(windows->opened.isEmpty());
        QCOMPARE(temp.db().scalar("SELECT count(*) FROM czb WHERE a4 = 0").toInt(), 0);
        QCOMPARE(QApplication::focusWidget(), prices);
    }

    // When the statement window closes, the chooser's statement runs to today again, whatever
    // the period option.
    void comesBackToToday() {
        TempStore temp;
        fill(temp.db());
        common::ScriptedWindowsGuard windows;
        StatementChooser chooser(temp.db());
        typeInto(child<QLineEdit>(&chooser, "Edit1"), "HT100");
        option(&chooser, 1)->click();
        auto *cutOff = child<QDateEdit>(&chooser, "d2");
        QCOMPARE(cutOff->date(), QDate(2024, 12, 31)); // the contract's last day
        child<QPushButton>(&chooser, "btn1_add")->click();
        QCOMPARE(windows->opened, QStringList{"czbcx"});
        QVERIFY(option(&chooser, 1)->isChecked());
        QCOMPARE(cutOff->date(), QDate(2024, 1, 31));
    }

    // A price of 0 is stored, but leaving the grid says it may not be and comes back to it;
    // the price stays 0 until corrected. A second point is not typed.
    void priceOfZero() {
        TempStore temp;
        fill(temp.db());
        common::ScriptedMessagesGuard messages;
        StatementChooser chooser(temp.db());
        showActive(&chooser);
        auto *prices = checkedGrid(&chooser, "DBGrid2");
        auto *search = child<QLineEdit>(&chooser, "Edit1");
        const auto typePrice = [&](const QString &text) {
            prices->setFocus();
            const QModelIndex steel = prices->model()->index(0, 1);
            prices->setCurrentIndex(steel);
            prices->edit(steel);
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(editor);
            editor->clear();
            typeInto(editor, text);
            search->setFocus(); // leaves the grid
            QCoreApplication::processEvents();
        };

        typePrice(QStringLiteral("0"));
        QCOMPARE(messages->shown, QStringList{kPriceMissing});
        QCOMPARE(QApplication::focusWidget(), prices);
        const auto stored = [&] {
            return temp.db().scalar(QStringLiteral("SELECT dj FROM sp1 WHERE namea = '钢管'"));
        };
        QCOMPARE(stored().toDouble(), 0.0);
        QCOMPARE(prices->model()->index(0, 1).data().toString(), QString());

        typePrice(QStringLiteral("0.05.5"));
        QCOMPARE(messages->shown.size(), 1);
        QCOMPARE(stored().toDouble(), 0.055);
        QCOMPARE(prices->model()->index(0, 1).data().toString(), QStringLiteral("0.05500"));
        QCOMPARE(QApplication::focusWidget(), search);
    }

    // Enter in the contract list leaves the chooser without opening anything.
    void enterLeaves() {
        TempStore temp;
        fill(temp.db());
        common::ScriptedWindowsGuard windows;
        StatementChooser chooser(temp.db());
        chooser.show();
        QTest::keyClick(checkedGrid(&chooser, "DBGrid1"), Qt::Key_Return);
        QVERIFY(!chooser.isVisible());
        QCOMPARE(chooser.result(), int(QDialog::Rejected));
        QVERIFY(windows->opened.isEmpty());
    }
};

RENTAL_TEST_MAIN(ChooserTest)
#include "tst_chooser.moc"
