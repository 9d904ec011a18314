// The statement window through its real controls: its rows against the computation, its
// colours, recomputation, the single-material run, the contract's extras, the print options,
// the status bar and printing.

#include "common/core/clock.h"
#include "common/core/formats.h"
#include "common/core/session.h"
#include "common/core/texts.h"
#include "common/gridmodel.h"
#include "common/messages.h"
#include "common/modal.h"
#include "fixtures/checkedgrid.h"
#include "fixtures/controls.h"
#include "fixtures/monthendfixture.h"
#include "fixtures/pdftext.h"
#include "fixtures/statementfixture.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "print/core/pagepainter.h"
#include "print/previewview.h"
#include "print/previewwindow.h"
#include "print/printers.h"
#include "settle/core/worktable.h"
#include "settle/statementgrid.h"
#include "settle/statementwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace settle;

namespace {

OpenedStatement opened(store::Database &db, const QString &contract, const QDate &start,
                       const QDate &cutOff, bool range = false) {
    const auto result = openStatement(db, {contract, start, cutOff, range, {}});
    if (const QString *refusal = std::get_if<QString>(&result))
        qFatal("statement refused: %s", qPrintable(*refusal));
    return std::get<OpenedStatement>(result);
}

OpenedStatement monthEnd(store::Database &db) {
    return opened(db, monthend::kContract, QDate(2024, 1, 1), QDate(2024, 1, 31));
}

QTableView *grid(QWidget *window) {
    return checkedGrid(window, "DBGrid1");
}

// What the grid shows, one line per row, every column's text.
QStringList gridLines(QWidget *window) {
    const QAbstractItemModel *model = grid(window)->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        lines << cells.join(u'|');
    }
    return lines;
}

// The work table's column that a grid column shows; the grid names some in capitals.
int workColumn(const QString &field) {
    for (int i = 0; i < workColumns().size(); ++i)
        if (workColumns()[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    qFatal("the work table has no column %s", qPrintable(field));
}

// The same lines for rows of the computation, each value through its column's display format.
QStringList expectedLines(QWidget *window, const QList<StatementRow> &rows) {
    const auto *model = qobject_cast<const common::GridModel *>(grid(window)->model());
    QStringList lines;
    for (const StatementRow &row : rows) {
        const QVariantList values = workRowValues(row);
        QStringList cells;
        for (const common::GridColumn &column : model->columns())
            cells << common::formatValue(values.at(workColumn(column.field)), column.format);
        lines << cells.join(u'|');
    }
    return lines;
}

QStringList materialsShown(QWidget *window) {
    QStringList names;
    const QAbstractItemModel *model = grid(window)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 1).data().toString();
    names.removeDuplicates();
    return names;
}

void chooseMaterial(QWidget *window, const QString &material) {
    auto *box = child<QComboBox>(window, "com1");
    const int index = box->findText(material);
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void showActive(QWidget *window) {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Types into a box of the window, then moves on to another control, leaving the box.
void enter(QWidget *window, const char *box, const QString &text, const char *next) {
    auto *edit = child<QLineEdit>(window, box);
    edit->setFocus();
    edit->selectAll();
    edit->del();
    typeInto(edit, text);
    child<QWidget>(window, next)->setFocus();
}

QVariant stored(store::Database &db, const char *sql) {
    return db.scalar(QString::fromUtf8(sql));
}

} // namespace

class StatementWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { common::Session::logIn("张三", "录入"); }

    // The grid shows the rows the computation gives for the contract's movements, in order, in
    // the grid's formats: for each method, and for a date range.
    void rowsOfTheComputation_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QDate>("from");
        for (int method = 0; method <= 2; ++method) {
            QTest::addRow("method %d", method) << method << QDate();
            QTest::addRow("method %d, date range", method) << method << QDate(2024, 2, 10);
        }
    }
    void rowsOfTheComputation() {
        QFETCH(int, method);
        QFETCH(QDate, from);
        TempStore temp;
        statementfixture::fill(temp.db());
        temp.db().exec(QStringLiteral("UPDATE srf SET b1 = ?"), {method});
        const QDate cutOff(2024, 3, 20);
        StatementWindow window(temp.db(),
                               opened(temp.db(), "HT001", from.isValid() ? from : QDate(2024, 1, 1),
                                      cutOff, from.isValid()),
                               nullptr);
        const QList<StatementRow> expected =
            statementfixture::expectedRows(temp.db(), Method(method), cutOff, from);
        QVERIFY(expected.size() > 5);
        QCOMPARE(gridLines(&window), expectedLines(&window, expected));
    }

    // Opening balances on white, returns on money green, the rest on aqua.
    void colours() {
        TempStore temp;
        monthend::fill(temp.db());
        StatementWindow window(
            temp.db(),
            opened(temp.db(), monthend::kContract, QDate(2024, 1, 10), QDate(2024, 1, 31), true),
            nullptr);
        // 上期结存 扣件, 扣件 carried in; 上期结存 钢管, 钢管 carried in, 钢管 return
        const QAbstractItemModel *model = grid(&window)->model();
        QList<QColor> colours;
        for (int row = 0; row < model->rowCount(); ++row)
            colours << model->index(row, 3).data(Qt::BackgroundRole).value<QColor>();
        QCOMPARE(colours, (QList<QColor>{Qt::white, kAqua, Qt::white, kAqua, kMoneyGreen}));
    }

    // A material of its own, then all of them again: by 全部统计 or when the window comes back
    // to the front, which also shows what changed meanwhile.
    void singleMaterialThenAll() {
        TempStore temp;
        monthend::fill(temp.db());
        StatementWindow window(temp.db(), monthEnd(temp.db()), nullptr);
        QCOMPARE(materialsShown(&window), (QStringList{"扣件", "钢管"}));
        chooseMaterial(&window, "钢管");
        QCOMPARE(materialsShown(&window), QStringList{"钢管"});
        QCOMPARE(grid(&window)->model()->rowCount(), 3);
        child<QPushButton>(&window, "btn1_add")->click();
        QCOMPARE(materialsShown(&window), (QStringList{"扣件", "钢管"}));

        chooseMaterial(&window, "扣件");
        QCOMPARE(materialsShown(&window), QStringList{"扣件"});
        temp.db().exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8,"
                       " a9, a10) VALUES (?, ?, '2024-01-20', '钢管', 5, 5, 0, 0.04, 0, 0, 0, 0, "
                       "0, 0)",
                       {monthend::kCustomer, monthend::kContract});
        QEvent activated(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activated);
        QCOMPARE(materialsShown(&window), (QStringList{"扣件", "钢管"}));
        QCOMPARE(grid(&window)->model()->rowCount(), 6);
    }

    // The window first shows the statement the chooser has just computed, without computing it
    // again as it comes to the front; coming back to the front later shows what changed.
    void firstShowingKeepsTheOpenedStatement() {
        TempStore temp;
        monthend::fill(temp.db());
        StatementWindow window(temp.db(), monthEnd(temp.db()), nullptr);
        QCOMPARE(grid(&window)->model()->rowCount(), 5);
        temp.db().exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8,"
                       " a9, a10) VALUES (?, ?, '2024-01-20', '钢管', 5, 5, 0, 0.04, 0, 0, 0, 0, "
                       "0, 0)",
                       {monthend::kCustomer, monthend::kContract});
        showActive(&window);
        QCOMPARE(grid(&window)->model()->rowCount(), 5);
        QEvent activated(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activated);
        QCOMPARE(grid(&window)->model()->rowCount(), 6);
    }

    // A computation that fails says so once; coming back to the window does not repeat it.
    void failureShownOnce() {
        TempStore temp;
        monthend::fill(temp.db());
        common::ScriptedMessagesGuard messages;
        StatementWindow window(temp.db(), monthEnd(temp.db()), nullptr);
        temp.db().exec(QStringLiteral("DROP TABLE czb"));
        child<QPushButton>(&window, "btn1_add")->click();
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY(messages->shown.first().contains(QStringLiteral("统计租赁数据")));
        QEvent activated(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activated);
        QCOMPARE(messages->shown.size(), 1);
        child<QPushButton>(&window, "btn1_add")->click();
        QCOMPARE(messages->shown.size(), 2);
    }

    // The extra charge and the remark are stored in the contract when their boxes are left; a
    // name left empty becomes 其它, an amount left empty 0.00, and what is no number is refused.
    void extrasStoredWhenLeft() {
        TempStore temp;
        monthend::fill(temp.db());
        store::Database &db = temp.db();
        common::ScriptedMessagesGuard messages;
        StatementWindow window(db, monthEnd(db), nullptr);
        QCOMPARE(child<QLineEdit>(&window, "Edit5")->text(), QStringLiteral("运费"));
        QCOMPARE(child<QLineEdit>(&window, "Edit6")->text(), QStringLiteral("30"));
        QCOMPARE(child<QLineEdit>(&window, "Edit8")->text(), QStringLiteral("月底结清"));
        showActive(&window);

        enter(&window, "Edit5", QString(), "Edit6");
        QCOMPARE(child<QLineEdit>(&window, "Edit5")->text(), QStringLiteral("其它"));
        QCOMPARE(stored(db, "SELECT a1 FROM sp2").toString(), QStringLiteral("其它"));
        enter(&window, "Edit6", QStringLiteral("-15.5"), "Edit8");
        QCOMPARE(stored(db, "SELECT a2 FROM sp2").toDouble(), -15.5);
        enter(&window, "Edit8", QStringLiteral(" 先付一半 "), "Edit6");
        QCOMPARE(stored(db, "SELECT bz FROM sp2").toString(), QStringLiteral("先付一半"));
        enter(&window, "Edit6", QString(), "Edit5");
        QCOMPARE(child<QLineEdit>(&window, "Edit6")->text(), QStringLiteral("0.00"));
        QCOMPARE(stored(db, "SELECT a2 FROM sp2").toDouble(), 0.0);
        QVERIFY(messages->shown.isEmpty());

        // Going over to another window is no leaving.
        auto *remark = child<QLineEdit>(&window, "Edit8");
        remark->setFocus();
        typeInto(remark, QStringLiteral("再付"));
        QLineEdit elsewhere;
        elsewhere.setFocus(); // taken at once when its window becomes active
        showActive(&elsewhere);
        QCOMPARE(QApplication::focusWidget(), &elsewhere);
        QCOMPARE(stored(db, "SELECT bz FROM sp2").toString(), QStringLiteral("先付一半"));
        showActive(&window);

        // A refused amount does not stay shown: the box shows what is stored and printed.
        enter(&window, "Edit6", QStringLiteral("-"), "Edit5");
        QCOMPARE(messages->shown, QStringList{"“其它收费金额”中不是有效的数字，请重新输入！"});
        QCOMPARE(stored(db, "SELECT a2 FROM sp2").toDouble(), 0.0);
        QCOMPARE(child<QLineEdit>(&window, "Edit6")->text(), QStringLiteral("0"));
        enter(&window, "Edit6", QStringLiteral("80"), "Edit5");
        enter(&window, "Edit6", QString(26, u'9'), "Edit5");
        QCOMPARE(messages->shown.value(1),
                 QStringLiteral("“其它收费金额”中的数字太大，最多只能输入9位整数，请重新输入！"));
        QCOMPARE(child<QLineEdit>(&window, "Edit6")->text(), QStringLiteral("80"));
        QCOMPARE(stored(db, "SELECT a2 FROM sp2").toDouble(), 80.0);

        // Closing the window keeps what is being typed.
        auto *name = child<QLineEdit>(&window, "Edit5");
        name->setFocus();
        typeInto(name, QStringLiteral("费"));
        child<QPushButton>(&window, "btn1_exit")->click();
        QCOMPARE(stored(db, "SELECT a1 FROM sp2").toString(), QStringLiteral("其它费"));
    }

    // The printed row height and the charges summary are the settings', stored at once.
    void printOptions() {
        TempStore temp;
        monthend::fill(temp.db());
        store::Database &db = temp.db();
        StatementWindow window(db, monthEnd(db), nullptr);
        auto *height = child<QSpinBox>(&window, "UpDown5");
        QCOMPARE(child<QLineEdit>(&window, "Edit7")->text(), QStringLiteral("20"));
        QVERIFY(child<QLineEdit>(&window, "Edit7")->isReadOnly());
        height->stepUp();
        QCOMPARE(stored(db, "SELECT b8 FROM srf").toInt(), 21);
        height->setValue(5);
        QCOMPARE(stored(db, "SELECT b8 FROM srf").toInt(), 10);

        auto *summary = child<QCheckBox>(&window, "CheckBox1");
        QVERIFY(summary->isChecked());
        summary->click();
        QCOMPARE(stored(db, "SELECT b5 FROM srf").toInt(), 0);
        QCOMPARE(stored(db, "SELECT b3 FROM srf").toInt(), 43);
        summary->click();
        QCOMPARE(stored(db, "SELECT b5 FROM srf").toInt(), 1);
        QCOMPARE(stored(db, "SELECT b3 FROM srf").toInt(), 21);
    }

    void statusBar() {
        TempStore temp;
        monthend::fill(temp.db());
        common::Clock::set(QDateTime(QDate(2024, 2, 3), QTime(9, 5, 7)));
        StatementWindow window(temp.db(), monthEnd(temp.db()), nullptr);
        QCOMPARE(child<QLabel>(&window, "statusPanel0")->text(), QStringLiteral("当前用户名:张三"));
        QCOMPARE(child<QLabel>(&window, "statusPanel2")->text(),
                 QStringLiteral("2024年2月3日  9:5:7 星期六"));
        common::Clock::set({});
    }

    // 打印 prints the rows the grid shows (hand-worked: monthendfixture.h), through the preview
    // when no printer is installed; nothing when no row is shown.
    void printsWhatIsShown_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("all materials")
            << QString() << QStringList{"合 计 218.40", "100.00 50.00 20.00 10.50 30.00 128.90"};
        // 扣件's rent less all the contract's payments (130.00 − 89.50) is owed by nobody: the
        // amount due stays empty.
        QTest::newRow("扣件 alone")
            << "扣件" << QStringList{"合 计 130.00", "100.00 50.00 20.00 10.50 30.00"};
    }
    void printsWhatIsShown() {
        QFETCH(QString, material);
        QFETCH(QStringList, lines);
        TempStore temp;
        monthend::fill(temp.db());
        common::ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        print::FakePrintersGuard printers;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("statement.pdf"));
        windows->steps << [&](QDialog &preview) {
            print::writePdf(static_cast<print::PreviewWindow &>(preview).view()->report(), pdf);
        };
        StatementWindow window(temp.db(), monthEnd(temp.db()), nullptr);
        if (!material.isEmpty())
            chooseMaterial(&window, material);
        child<QPushButton>(&window, "btn1_del")->click();
        QCOMPARE(windows->opened, QStringList{"preview1"});
        const QStringList printed = pdfLines(pdf);
        for (const QString &line : lines)
            QVERIFY2(printed.contains(line), qPrintable(printed.join(u'\n')));

        // The window comes back to the front with every material; the material box says so.
        QEvent activated(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activated);
        QCOMPARE(materialsShown(&window), (QStringList{"扣件", "钢管"}));
        QCOMPARE(child<QComboBox>(&window, "com1")->currentIndex(), -1);
    }

    // A remark or charge still being typed when 打印 is pressed by its accelerator is stored and
    // printed, not the one stored before.
    void typedBoxesPrinted() {
        TempStore temp;
        monthend::fill(temp.db());
        common::ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        print::FakePrintersGuard printers;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("statement.pdf"));
        windows->steps << [&](QDialog &preview) {
            print::writePdf(static_cast<print::PreviewWindow &>(preview).view()->report(), pdf);
        };
        StatementWindow window(temp.db(), monthEnd(temp.db()), nullptr);
        showActive(&window);
        auto *charge = child<QLineEdit>(&window, "Edit6");
        charge->setFocus();
        charge->selectAll();
        typeInto(charge, "40");
        auto *remark = child<QLineEdit>(&window, "Edit8");
        remark->setFocus();
        remark->selectAll();
        typeInto(remark, QStringLiteral("二月再结"));
        QCOMPARE(QApplication::focusWidget(), remark); // not left: not stored yet
        QCOMPARE(stored(temp.db(), "SELECT bz FROM sp2").toString(), QStringLiteral("月底结清"));
        QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(windows->opened, QStringList{"preview1"});
        QCOMPARE(stored(temp.db(), "SELECT bz FROM sp2").toString(), QStringLiteral("二月再结"));
        QCOMPARE(stored(temp.db(), "SELECT a2 FROM sp2").toDouble(), 40.0);
        // 218.40 − 100 − 50 + 20 + 10.50 + 40
        const QStringList printed = pdfLines(pdf);
        QVERIFY2(printed.contains("100.00 50.00 20.00 10.50 40.00 138.90"),
                 qPrintable(printed.join(u'\n')));
        QVERIFY2(printed.contains(QStringLiteral("备注 二月再结")),
                 qPrintable(printed.join(u'\n')));
    }

    void nothingToPrint() {
        TempStore temp;
        monthend::fill(temp.db());
        temp.db().exec("INSERT INTO sp1 (namea, dj, numsb) VALUES ('模板', 1, 2)");
        temp.db().exec("UPDATE sp2 SET a1 = NULL");
        common::ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        StatementWindow window(temp.db(), monthEnd(temp.db()), nullptr);
        chooseMaterial(&window, "模板");
        QCOMPARE(grid(&window)->model()->rowCount(), 0);
        child<QPushButton>(&window, "btn1_del")->click();
        QCOMPARE(messages->shown, QStringList{common::texts::kNothingToPrint});
        QVERIFY(windows->opened.isEmpty());
        QVERIFY(stored(temp.db(), "SELECT a1 FROM sp2").isNull()); // nothing stored for it
    }
};

RENTAL_TEST_MAIN(StatementWindowTest)
#include "tst_statementwindow.moc"
