// Movement entry through its real windows: the chooser `czblr1` and the entry screen `czblr`.

#include "common/core/clock.h"
#include "common/core/session.h"
#include "common/messages.h"
#include "common/modal.h"
#include "entry/movementchooser.h"
#include "entry/movementwindow.h"
#include "fixtures/controls.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using common::ScriptedMessagesGuard;

namespace {

const master::Contract kContract{QStringLiteral("华建"), QStringLiteral("C1"), master::kOpen,
                                 QDate(2024, 3, 1), QDate(2024, 3, 31)};
const QDate kToday(2024, 3, 25);

const QString kNoQuantity = QStringLiteral("没有输入日发生量数据，无法保存！");
const QString kNoPrice = QStringLiteral("没有输入单价数据，无法保存！");
const QString kFirstRow = QStringLiteral("第一条记录不应该有报停数据存在！");
const QString kOutside = QStringLiteral("您输入的日期不在该客户租赁日期的范围内！");
const QString kTwoStops = QStringLiteral("同一天内不应该有2笔以上的报停数据存在！");
const QString kSave = QStringLiteral("保存(&S)");

// The catalogue 钢管 0.02, 扣件 0.01, 模板 unpriced; contract C1 of 华建 for March 2024 with
// three rows of 钢管, entered in this order: an issue of 100 on 3-20, a return of 30 with
// 2 stop days on 3-10, and one of 扣件; and a row of another contract.
void fill(store::Database &db) {
    db.exec("INSERT INTO sp1 (namea, dj) VALUES ('钢管', 0.02), ('扣件', 0.01), ('模板', 0)");
    db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda) VALUES"
            " ('华建', 'C1', '否', '2024-03-01', '2024-03-31'),"
            " ('远大', 'D1', '否', '2024-02-01', '2024-06-30')");
    db.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a4, a6, a8) VALUES"
            " ('华建', 'C1', '2024-03-20', '钢管', 100, 100, 0.02, 0, 0),"
            " ('华建', 'C1', '2024-03-10', '钢管', -30, -30, 0.02, 3, 2),"
            " ('华建', 'C1', '2024-03-02', '扣件', 500, 500, 0.01, 0, 0),"
            " ('远大', 'D1', '2024-03-02', '钢管', 7, 7, 0.02, 0, 0)");
}

int count(store::Database &db, const QString &where = QStringLiteral("1=1")) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM czb WHERE ") + where).toInt();
}

// The entry screen and its controls.
struct Screen {
    explicit Screen(store::Database &db, const master::Contract &contract = kContract)
        : w(db, contract) {
        w.show();
        grid = child<QTableView>(&w, "DBGrid1");
        materials = child<QComboBox>(&w, "com1");
        date = child<QDateEdit>(&w, "d1");
        quantity = child<QLineEdit>(&w, "DBEdit1");
        items = child<QLineEdit>(&w, "DBEdit2");
        stopDays = child<QLineEdit>(&w, "DBEdit5");
        edit = child<QPushButton>(&w, "btn1_edit");
        add = child<QPushButton>(&w, "btn1_add");
        del = child<QPushButton>(&w, "btn1_del");
        const auto radios = [&](const char *group) {
            return child<QGroupBox>(&w, group)->findChildren<QRadioButton *>();
        };
        oneMaterial = radios("RadioGroup1").at(0);
        allMaterials = radios("RadioGroup1").at(1);
        lastRow = radios("check2").at(0);
        today = radios("check2").at(1);
    }
    void chooseMaterial(int index) {
        materials->setCurrentIndex(index);
        emit materials->activated(index);
    }
    void select(int row) { grid->setCurrentIndex(grid->model()->index(row, 0)); }
    QString cell(int row, int column) const {
        return grid->model()->index(row, column).data().toString();
    }
    QStringList column(int column) const {
        QStringList texts;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            texts << cell(row, column);
        return texts;
    }
    bool adding() const { return add->text() == kSave; }
    // A new line on a date with a quantity (and stop days), saved.
    void addLine(const QDate &on, const QString &typed, const QString &stops = {}) {
        add->click();
        date->setDate(on);
        quantity->setText(typed);
        stopDays->setText(stops);
        add->click();
    }

    entry::MovementWindow w;
    QTableView *grid;
    QComboBox *materials;
    QDateEdit *date;
    QLineEdit *quantity, *items, *stopDays;
    QPushButton *edit, *add, *del;
    QRadioButton *oneMaterial, *allMaterials, *lastRow, *today;
};

} // namespace

class MovementWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        common::Session::logIn(QStringLiteral("张三"), QStringLiteral("录入"));
        common::Clock::set(QDateTime(kToday, QTime(9, 30)));
    }
    void cleanup() { common::Clock::set({}); }

    // The contract's heading and period, its deposits, the first material's rows in the order
    // entered (the last current), every box read-only, and the status bar of the main window.
    void opensOnTheFirstMaterial() {
        TempStore temp;
        fill(temp.db());
        temp.db().exec("INSERT INTO sp3 (khm, numa, datea, lx, a1) VALUES"
                       " ('华建', 'C1', '2024-03-01', '现金', 1000),"
                       " ('华建', 'C1', '2024-03-05', '银行', 500.5),"
                       " ('远大', 'D1', '2024-03-05', '现金', 800)");
        Screen s(temp.db());
        QCOMPARE(s.w.windowTitle(), QStringLiteral("租赁材料数据录入系统"));
        QCOMPARE(child<QLabel>(&s.w, "Panel1")->text(),
                 QStringLiteral("现在录入的是\"华建\"合同号是\"C1\"的数据"));
        QCOMPARE(child<QDateEdit>(&s.w, "d2")->date(), QDate(2024, 3, 1));
        QCOMPARE(child<QDateEdit>(&s.w, "d3")->date(), QDate(2024, 3, 31));
        QVERIFY(!child<QDateEdit>(&s.w, "d2")->isEnabled());
        QCOMPARE(child<QLabel>(&s.w, "Label6")->text(),
                 QStringLiteral("预收押金合计:1500.5")); // 1000 + 500.5
        QCOMPARE(s.materials->currentText(), QStringLiteral("钢管"));
        QCOMPARE(s.column(0), QStringList({"2024-03-20", "2024-03-10"}));
        QCOMPARE(s.grid->currentIndex().row(), 1);
        QCOMPARE(s.date->date(), QDate(2024, 3, 10));
        QCOMPARE(s.quantity->text(), QStringLiteral("-30"));
        QCOMPARE(s.stopDays->text(), QStringLiteral("2"));
        QVERIFY(s.quantity->isReadOnly());
        QVERIFY(!s.date->isEnabled());
        QVERIFY(s.oneMaterial->isChecked());
        QVERIFY(s.lastRow->isChecked());
        QCOMPARE(child<QLabel>(&s.w, "statusPanel0")->text(), QStringLiteral("当前用户名:张三"));
        QVERIFY(QTest::qWaitForWindowExposed(&s.w));
        // The rows as entered: the last (3-10) shows the balance of its date, -30; the customer
        // holds 70 now.
        QCOMPARE(s.grid->model()->headerData(5, Qt::Horizontal).toString(),
                 QStringLiteral("当日结余量"));
        QCOMPARE(s.cell(1, 5), QStringLiteral("-30.0000"));
        QCOMPARE(child<QLabel>(&s.w, "heldNow")->text(), QStringLiteral("钢管现结余量:70"));
        QVERIFY(s.grid->horizontalHeader()->length() <= s.grid->viewport()->width());
    }

    // Both ends of the period are in it; a day outside is refused and the date goes back to
    // the one the line began with (today, 3-25), the line still open.
    void contractPeriod_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("first day") << QDate(2024, 3, 1) << true;
        QTest::newRow("last day") << QDate(2024, 3, 31) << true;
        QTest::newRow("day before") << QDate(2024, 2, 29) << false;
        QTest::newRow("day after") << QDate(2024, 4, 1) << false;
    }
    void contractPeriod() {
        QFETCH(QDate, date);
        QFETCH(bool, accepted);
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db());
        s.today->click();
        s.addLine(date, "10");
        QCOMPARE(count(temp.db(), QStringLiteral("datea='%1'").arg(date.toString(Qt::ISODate))),
                 accepted ? 1 : 0);
        QCOMPARE(messages->shown, accepted ? QStringList() : QStringList{kOutside});
        // Refused: the same line, its date back on today; stored: browsing on the new row.
        QCOMPARE(s.adding(), !accepted);
        QCOMPARE(s.date->date(), accepted ? date : kToday);
        QCOMPARE(s.quantity->text(), QStringLiteral("10"));
        if (!accepted)
            QCOMPARE(s.w.focusWidget(), s.date);
    }

    // A quantity of 0 reads as none; a material priced 0 cannot be entered.
    void requiredValues_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("no quantity") << 0 << "" << kNoQuantity;
        QTest::newRow("quantity 0") << 0 << "0" << kNoQuantity;
        QTest::newRow("quantity 0.00") << 0 << "0.00" << kNoQuantity;
        QTest::newRow("material priced 0") << 2 << "10" << kNoPrice;
    }
    void requiredValues() {
        QFETCH(int, material);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db());
        s.chooseMaterial(material);
        s.addLine(QDate(2024, 3, 15), typed);
        QCOMPARE(messages->shown, QStringList{message});
        QVERIFY(s.adding());
        QCOMPARE(s.quantity->text(), typed);
        QCOMPARE(count(temp.db()), 4);
        if (message == kNoQuantity)
            QCOMPARE(s.w.focusWidget(), s.quantity);
    }

    // The first row of a material cannot declare stop days: they go back to 0, and the line
    // saves once they are gone.
    void stopDaysOnAFirstRow() {
        TempStore temp;
        fill(temp.db());
        temp.db().exec("DELETE FROM czb WHERE namea='扣件'");
        ScriptedMessagesGuard messages;
        Screen s(temp.db());
        s.chooseMaterial(1);
        QCOMPARE(s.grid->model()->rowCount(), 0);
        s.addLine(QDate(2024, 3, 15), "200", "3");
        QCOMPARE(messages->shown, QStringList{kFirstRow});
        QCOMPARE(s.stopDays->text(), QString());
        QCOMPARE(s.w.focusWidget(), s.stopDays);
        QVERIFY(s.adding());
        QCOMPARE(count(temp.db(), "namea='扣件'"), 0);
        s.add->click();
        QCOMPARE(temp.db().rows("SELECT a1, a8 FROM czb WHERE namea='扣件'"),
                 (QList<store::Row>{{200.0, 0.0}}));
    }

    // 3-10 already has a stop-day row of 钢管: a second is refused, its stop days reset; the
    // row that has them may be edited without the test, a row that had none may not gain them.
    void oneStopDayRowADate() {
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db());
        s.addLine(QDate(2024, 3, 10), "-5", "1");
        QCOMPARE(messages->shown, QStringList{kTwoStops});
        QCOMPARE(s.stopDays->text(), QString());
        QCOMPARE(s.w.focusWidget(), s.stopDays);
        QVERIFY(s.adding());
        s.add->click(); // the return without stop days is welcome
        QCOMPARE(count(temp.db(), "datea='2024-03-10'"), 2);
        QVERIFY(!s.adding());

        s.select(1); // the stop-day row
        s.edit->click();
        s.stopDays->setText("4");
        s.edit->click();
        QCOMPARE(messages->shown.size(), 1);
        QCOMPARE(count(temp.db(), "datea='2024-03-10' AND a8=4"), 1);

        s.select(2); // the return without stop days
        s.edit->click();
        s.stopDays->setText("1");
        s.edit->click();
        QCOMPARE(messages->shown.value(1), kTwoStops);
        QCOMPARE(s.edit->text(), kSave);
        QCOMPARE(count(temp.db(), "a8<>0"), 1);
    }

    // With "随上一条记录" a line starts on the date of the last row entered (3-10, though 3-20
    // is later), on today in an empty view; with "今天日期" on today. The choice is stored and
    // holds at the next opening.
    void dateProposals() {
        TempStore temp;
        fill(temp.db());
        {
            Screen s(temp.db());
            s.add->click();
            QCOMPARE(s.date->date(), QDate(2024, 3, 10));
            QCOMPARE(s.grid->currentIndex().row(), 1);
            QCOMPARE(s.w.focusWidget(), s.date);
            s.del->click();
            s.select(0);
            s.add->click();
            QCOMPARE(s.date->date(), QDate(2024, 3, 10));
            s.del->click();
            s.chooseMaterial(2); // 模板: nothing entered yet
            s.add->click();
            QCOMPARE(s.date->date(), kToday);
            s.del->click();
            s.chooseMaterial(0);
            s.today->click();
            s.add->click();
            QCOMPARE(s.date->date(), kToday);
            s.del->click();
        }
        QCOMPARE(temp.db().scalar("SELECT b7 FROM srf").toDouble(), 1.0);
        Screen again(temp.db());
        QVERIFY(again.today->isChecked());
        again.add->click();
        QCOMPARE(again.date->date(), kToday);
        again.del->click();
        again.lastRow->click();
        QCOMPARE(temp.db().scalar("SELECT b7 FROM srf").toDouble(), 0.0);
    }

    // A return is a negative quantity; a2 is the quantity as saved, a4 the catalogue price.
    void savedRows() {
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db());
        s.add->click();
        s.date->setDate(QDate(2024, 3, 22));
        s.quantity->setText("-20");
        s.items->setText("4");
        s.add->click();
        QCOMPARE(messages->shown, QStringList());
        QCOMPARE(temp.db().rows("SELECT khm, numa, namea, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10"
                                " FROM czb WHERE datea='2024-03-22'"),
                 (QList<store::Row>{{"华建", "C1", "钢管", -20.0, -20.0, 0.0, 0.02, 0.0, 4.0, 0.0,
                                     0.0, 0.0, 0.0}}));
        s.edit->click(); // the new row is current
        s.quantity->setText("-25");
        s.edit->click();
        QCOMPARE(temp.db().rows("SELECT a1, a2, a6 FROM czb WHERE datea='2024-03-22'"),
                 (QList<store::Row>{{-25.0, -25.0, 4.0}}));
        QCOMPARE(s.edit->text(), QStringLiteral("编辑(&E)"));
    }

    // Issues on aqua, returns on light green; a selected cell yellow by the grid's style.
    void movementColours() {
        TempStore temp;
        fill(temp.db());
        Screen s(temp.db());
        const auto background = [&](int row, int column) {
            return s.grid->model()->index(row, column).data(Qt::BackgroundRole).value<QColor>();
        };
        for (int column = 0; column < s.grid->model()->columnCount(); ++column) {
            QCOMPARE(background(0, column), QColor(0, 255, 255));
            QCOMPARE(background(1, column), QColor(192, 220, 192));
        }
        QVERIFY(s.grid->styleSheet().contains("background: yellow"));
    }

    // "全部数据" lists every material of the contract by material and date, and nothing can
    // be added, edited or deleted; "分类显示" brings the one material back.
    void overviewOfAllMaterials() {
        TempStore temp;
        fill(temp.db());
        Screen s(temp.db());
        s.allMaterials->click();
        // By pinyin 钢管 (gang) before 扣件 (kou); 钢管 by date.
        QCOMPARE(s.column(1), QStringList({"钢管", "钢管", "扣件"}));
        QCOMPARE(s.column(0), QStringList({"2024-03-10", "2024-03-20", "2024-03-02"}));
        QCOMPARE(s.column(5), QStringList({"-30.0000", "70.0000", "500.0000"}));
        for (QWidget *control : std::initializer_list<QWidget *>{s.edit, s.add, s.del, s.materials})
            QVERIFY(!control->isEnabled());
        QVERIFY(s.grid->isEnabled());
        s.oneMaterial->click();
        QCOMPARE(s.column(1), QStringList({"钢管", "钢管"}));
        for (QWidget *control : std::initializer_list<QWidget *>{s.edit, s.add, s.del, s.materials})
            QVERIFY(control->isEnabled());
    }

    void materialChoice() {
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db());
        s.chooseMaterial(1);
        QCOMPARE(s.column(3), QStringList{"500.0000"});
        QCOMPARE(s.date->date(), QDate(2024, 3, 2));
        s.addLine(QDate(2024, 3, 12), "-120");
        QCOMPARE(temp.db().rows("SELECT namea, a4 FROM czb WHERE datea='2024-03-12'"),
                 (QList<store::Row>{{"扣件", 0.01}}));
    }

    void onlyTheEntryRightEdits_data() {
        QTest::addColumn<QString>("right");
        QTest::newRow("管理") << "管理";
        QTest::newRow("查询") << "查询";
    }
    void onlyTheEntryRightEdits() {
        QFETCH(QString, right);
        common::Session::logIn(QStringLiteral("李四"), right);
        TempStore temp;
        fill(temp.db());
        Screen s(temp.db());
        for (QPushButton *button : {s.edit, s.add, s.del})
            QVERIFY(!button->isVisible());
        QVERIFY(child<QPushButton>(&s.w, "btn1_exit")->isVisible());
    }

    // The right is checked where the row is written, not only by hiding the buttons: a right
    // taken away while a line is being entered (another desk's administrator, a restore) stops
    // the save, the line stays open and nothing is stored.
    void theRightIsCheckedOnSave() {
        TempStore temp;
        fill(temp.db());
        const int before = count(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db());
        s.add->click();
        s.date->setDate(QDate(2024, 3, 22));
        s.quantity->setText("10");
        common::Session::logIn(QStringLiteral("张三"), QStringLiteral("查询"));
        s.add->click();
        QCOMPARE(messages->shown,
                 QStringList{QStringLiteral("只能查看数据：录入、修改和删除需要具有“录入”权限的"
                                            "用户（管理员可在 系统维护 → 密码修改 中添加）。")});
        QCOMPARE(count(temp.db()), before);
        QVERIFY(s.adding());
    }

    // What the key filter lets through but is no number is refused on save, naming the box;
    // nothing is stored and the line stays open.
    void numbersOnly_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("message");
        const auto noNumber = [](const char *caption) {
            return QStringLiteral("“%1”中不是有效的数字，请重新输入！")
                .arg(QString::fromUtf8(caption));
        };
        const auto tooLarge = [](const char *caption) {
            return QStringLiteral("“%1”中的数字太大，最多只能输入9位整数，请重新输入！")
                .arg(QString::fromUtf8(caption));
        };
        QTest::newRow("lone minus") << "DBEdit1"
                                    << "-" << true << noNumber("材料日发生量");
        QTest::newRow("minus and point") << "DBEdit1"
                                         << "-." << true << noNumber("材料日发生量");
        QTest::newRow("pasted point") << "DBEdit1"
                                      << "." << false << noNumber("材料日发生量");
        QTest::newRow("items") << "DBEdit2"
                               << "-" << true << noNumber("品名数量");
        QTest::newRow("stop days") << "DBEdit5"
                                   << "-." << true << noNumber("报停天数");
        // Twenty-six nines would be stored as 1e26, whose interval then bears no rent at all.
        QTest::newRow("twenty-six nines")
            << "DBEdit1" << QString(26, u'9') << true << tooLarge("材料日发生量");
        QTest::newRow("a billion returned") << "DBEdit1"
                                            << "-1000000000" << true << tooLarge("材料日发生量");
        QTest::newRow("items beyond nine digits") << "DBEdit2"
                                                  << "1234567890.5" << true << tooLarge("品名数量");
    }
    void numbersOnly() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, typed);
        QFETCH(QString, message);
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db());
        s.add->click();
        s.quantity->setText("10");
        auto *target = child<QLineEdit>(&s.w, box.toUtf8());
        target->clear();
        if (typed)
            typeInto(target, text);
        else
            target->setText(text);
        QCOMPARE(target->text(), text);
        s.add->click();
        QCOMPARE(messages->shown, QStringList{message});
        QVERIFY(s.adding());
        QCOMPARE(s.w.focusWidget(), target);
        QCOMPARE(count(temp.db()), 4);
    }

    // A day's returns typed with the keyboard alone: Enter walks from the date through the
    // numbers to 保存 (never onto a radio button) and a second Enter presses it; the screen then
    // browses on the saved row, beside it the balance of its date and below what the customer
    // holds now. Escape drops a line being entered and leaves from browsing.
    void returnsByKeyboard() {
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db());
        QAbstractItemModelTester tester(s.grid->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(QTest::qWaitForWindowActive(&s.w));
        for (const QString typed : {"-40", "-15", "-5"}) {
            QTest::keyClick(&s.w, Qt::Key_A, Qt::AltModifier); // 添加(&A) shows the press first
            QTRY_VERIFY(s.adding());
            QCOMPARE(QApplication::focusWidget(), s.date);
            s.date->setDate(QDate(2024, 3, 22));
            QTest::keyClick(s.date, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), s.quantity);
            typeInto(s.quantity, typed);
            for (QLineEdit *box : {s.quantity, s.items, s.stopDays})
                QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), s.add);
            QCOMPARE(s.add->text(), kSave);
            QTest::keyClick(s.add, Qt::Key_Return);
            QVERIFY(!s.adding());
            QCOMPARE(s.grid->currentIndex().row(), s.grid->model()->rowCount() - 1);
            QCOMPARE(s.quantity->text(), typed);
        }
        QCOMPARE(messages->shown, QStringList());
        // Rows as entered: 3-20 +100, 3-10 -30, then 3-22 -40, -15, -5. By date: 3-10 -30,
        // 3-20 +100 = 70, 3-22 -40 = 30, -15 = 15, -5 = 10.
        QCOMPARE(s.column(5),
                 QStringList({"70.0000", "-30.0000", "30.0000", "15.0000", "10.0000"}));
        QCOMPARE(child<QLabel>(&s.w, "heldNow")->text(), QStringLiteral("钢管现结余量:10"));

        // A back-dated return: its row shows the balance of 3-05, the customer holds 10 - 8.
        s.addLine(QDate(2024, 3, 5), "-8");
        QCOMPARE(s.cell(5, 5), QStringLiteral("-8.0000"));
        QCOMPARE(child<QLabel>(&s.w, "heldNow")->text(), QStringLiteral("钢管现结余量:2"));

        s.add->click();
        typeInto(s.quantity, "-1");
        QTest::keyClick(s.quantity, Qt::Key_Escape);
        QVERIFY(s.w.isVisible());
        QCOMPARE(s.add->text(), QStringLiteral("添加(&A)"));
        QCOMPARE(count(temp.db(), "datea='2024-03-22'"), 3);
        QTest::keyClick(&s.w, Qt::Key_Escape);
        QVERIFY(!s.w.isVisible());
    }

    // Stop days are one row a date for each material: another material may declare them on a
    // date where one already has.
    void stopDaysOfAnotherMaterial() {
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db());
        s.chooseMaterial(1); // 扣件; 钢管 has stop days on 3-10
        s.addLine(QDate(2024, 3, 10), "-100", "1");
        QCOMPARE(messages->shown, QStringList());
        QCOMPARE(count(temp.db(), "datea='2024-03-10' AND a8<>0"), 2);
    }

    // Typing over a selected quantity judges the keys against what stays: a return typed over
    // a return stays a return.
    void typingOverASelection() {
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db());
        s.select(1); // the return of 30
        s.edit->click();
        s.quantity->setFocus();
        s.quantity->selectAll();
        typeInto(s.quantity, "-35");
        QCOMPARE(s.quantity->text(), QStringLiteral("-35"));
        s.edit->click();
        QCOMPARE(count(temp.db(), "datea='2024-03-10' AND a1=-35"), 1);
        QCOMPARE(count(temp.db(), "a1=35"), 0);
    }

    // A day the calendar does not have is refused as it is typed; the box keeps the date it
    // held.
    void noSuchDay() {
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db());
        QVERIFY(QTest::qWaitForWindowActive(&s.w));
        s.add->click();
        s.date->setDate(QDate(2023, 2, 3));
        s.date->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(s.date, "29"); // "2" makes 2-2, "9" would make 2-29 of a common year
        QTRY_COMPARE(messages->shown,
                     QStringList{QStringLiteral("输入的日期不存在，请重新输入！")});
        QCOMPARE(s.date->date(), QDate(2023, 2, 2));
        QVERIFY(s.adding());
    }

    void deletion() {
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        messages->answers = {false, true};
        Screen s(temp.db());
        s.del->click();
        QCOMPARE(count(temp.db()), 4);
        s.del->click();
        QCOMPARE(messages->shown, QStringList(2, QStringLiteral("的要删除[华建]这个数据吗？")));
        QCOMPARE(count(temp.db(), "namea='钢管' AND numa='C1'"), 1);
        s.del->click();
        QCOMPARE(count(temp.db(), "namea='钢管' AND numa='C1'"), 0);
        QVERIFY(!s.edit->isEnabled());
        s.del->click();
        QCOMPARE(messages->shown.last(), QStringLiteral("无记录可删除！"));
    }

    // The chooser lists the open contracts and opens the screen for the one confirmed (by
    // button or double click); when the screen closes it lists them all again.
    void chooserOpensTheScreen() {
        TempStore temp;
        fill(temp.db());
        temp.db().exec("INSERT INTO sp2 (khm, numa, jz) VALUES ('旧客户', 'X9', '是')");
        common::ScriptedWindowsGuard windows;
        QStringList headings;
        const auto step = [&](QDialog &window) {
            QVERIFY(qobject_cast<entry::MovementWindow *>(&window));
            headings << child<QLabel>(&window, "Panel1")->text() + u' ' +
                            child<QDateEdit>(&window, "d2")->date().toString(Qt::ISODate);
        };
        windows->steps << step << step;
        entry::MovementChooser chooser(temp.db());
        chooser.show();
        auto *grid = child<QTableView>(&chooser, "DBGrid1");
        QCOMPARE(grid->model()->rowCount(), 2); // the settled contract is not listed
        child<QPushButton>(&chooser, "btn1_add")->click();
        typeInto(child<QLineEdit>(&chooser, "Edit1"), "华建");
        emit grid->doubleClicked(grid->model()->index(0, 0));
        QCOMPARE(windows->opened, QStringList({"czblr", "czblr"}));
        QCOMPARE(headings, QStringList({"现在录入的是\"远大\"合同号是\"D1\"的数据 2024-02-01",
                                        "现在录入的是\"华建\"合同号是\"C1\"的数据 2024-03-01"}));
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(chooser.windowTitle(), QStringLiteral("请选择需要录入数据的客户名称"));
    }
};

RENTAL_TEST_MAIN(MovementWindowTest)
#include "tst_movementwindow.moc"
