#include "common/core/settings.h"
#include "common/inputmethods.h"
#include "common/messages.h"
#include "fixtures/controls.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "shell/companywindow.h"
#include "shell/inputmethodwindow.h"
#include "shell/platform/ibusinputmethods.h"
#include "shell/printformatwindow.h"
#include "store/schema.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

void focus(QWidget *box) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &in);
}

const QString kNone = QString::fromUtf8(common::kNoInputMethod);

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
  private slots:
    void companyBoxes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("column");
        const QList<std::pair<const char *, const char *>> rows = {
            {"DBEdit1", "a1"},  {"DBEdit11", "a6"}, {"DBEdit2", "a2"},  {"DBEdit3", "a3"},
            {"DBEdit4", "a4"},  {"DBEdit5", "a5"},  {"DBEdit6", "a8"},  {"DBEdit7", "a9"},
            {"DBEdit8", "sp2"}, {"DBEdit9", "sp3"}, {"DBEdit10", "sp4"}};
        for (const auto &[box, column] : rows)
            QTest::newRow(box) << box << column;
    }
    // Each box shows its column, takes no more than the column holds, opens the stored input
    // method (every title may be Chinese), and 确定 stores it.
    void companyBoxes() {
        QFETCH(QString, box);
        QFETCH(QString, column);
        TempStore temp;
        common::setOption(temp.db(), "srf", "rime");
        common::RecordedInputMethodsGuard methods(QStringList{"rime"});
        shell::CompanyWindow window(temp.db());
        window.show();
        auto *edit = child<QLineEdit>(&window, box.toUtf8());
        QCOMPARE(edit->text(), common::setting(temp.db(), "dwm", column).toString());

        const int width = store::schema::textWidth("dwm", column);
        QVERIFY(width > 0);
        edit->clear();
        typeInto(edit, QString(width, QChar(u'租')));
        QCOMPARE(edit->text(), QString(width / 2, QChar(u'租')));
        edit->clear();
        typeInto(edit, QString(width + 1, QChar(u'x')));
        QCOMPARE(edit->text().size(), width);
        edit->clear();
        typeInto(edit, "宏达'租赁\"站"); // quotes are plain characters

        focus(edit);
        QCOMPARE(methods->switched, QStringList{"rime"});

        QTest::keyClick(&window, Qt::Key_Escape); // no way out but 确定(&Y)
        QVERIFY(window.isVisible());
        child<QPushButton>(&window, "BitBtn1")->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(common::setting(temp.db(), "dwm", column).toString(), edit->text());
    }

    void noInputMethodSwitchesNothing() {
        TempStore temp;
        common::RecordedInputMethodsGuard methods(QStringList{"rime"});
        shell::CompanyWindow window(temp.db());
        focus(child<QLineEdit>(&window, "DBEdit1"));
        QVERIFY(methods->switched.isEmpty());
    }

    void inputMethodList_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("selected");
        QTest::newRow("stored one installed")
            << QStringList{"pinyin", "rime"} << "rime" << QStringList{"pinyin", "rime", kNone} << 1;
        QTest::newRow("blanks do not count") << QStringList{"pinyin ", "rime"} << " pinyin"
                                             << QStringList{"pinyin ", "rime", kNone} << 0;
        QTest::newRow("no longer installed")
            << QStringList{"pinyin"} << "wubi" << QStringList{"pinyin", kNone} << 1;
        QTest::newRow("none chosen")
            << QStringList{"pinyin"} << kNone << QStringList{"pinyin", kNone} << 1;
        QTest::newRow("nothing installed") << QStringList() << "rime" << QStringList{kNone} << 0;
        QTest::newRow("first of two equal")
            << QStringList{"rime", "rime"} << "rime" << QStringList{"rime", "rime", kNone} << 0;
    }
    void inputMethodList() {
        QFETCH(QStringList, installed);
        QFETCH(QString, stored);
        QFETCH(QStringList, names);
        QFETCH(int, selected);
        const shell::InputMethodList list = shell::inputMethodList(installed, stored);
        QCOMPARE(list.names, names);
        QCOMPARE(list.selected, selected);
    }

    void inputMethodWindow_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stored");
        QTest::newRow("确定 stores the choice") << "btn_yes"
                                                << "pinyin";
        QTest::newRow("返回 keeps the old one") << "btn_exit"
                                                << "wubi";
    }
    void inputMethodWindow() {
        QFETCH(QString, button);
        QFETCH(QString, stored);
        TempStore temp;
        common::setOption(temp.db(), "srf", "wubi");
        common::RecordedInputMethodsGuard methods(QStringList{"pinyin", "rime"});
        shell::InputMethodWindow window(temp.db());
        window.show();
        auto *names = child<QComboBox>(&window, "ComboBox1");
        QCOMPARE(names->currentText(), kNone); // wubi is no longer installed
        names->setCurrentIndex(0);
        child<QPushButton>(&window, button.toUtf8())->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(common::option(temp.db(), "srf").toString(), stored);
    }

    void printFormatAndMethod_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("item");
        for (int item = 0; item < 3; ++item) {
            QTest::addRow("format %d", item) << "check1"
                                             << "b6" << item;
            QTest::addRow("method %d", item) << "check2"
                                             << "b1" << item;
        }
    }
    // A click stores the choice at once; the window shows what is stored.
    void printFormatAndMethod() {
        QFETCH(QString, group);
        QFETCH(QString, option);
        QFETCH(int, item);
        TempStore temp;
        common::setOption(temp.db(), option, 2 - item);
        shell::PrintFormatWindow window(temp.db());
        window.show();
        const QList<QRadioButton *> items =
            child<QGroupBox>(&window, group.toUtf8())->findChildren<QRadioButton *>();
        QCOMPARE(items.size(), 3);
        QVERIFY(items[2 - item]->isChecked());
        items[item]->click();
        QCOMPARE(common::option(temp.db(), option).toInt(), item);
        child<QPushButton>(&window, "btn1_exit")->click();
        QVERIFY(!window.isVisible());
    }

    void ibusEngines() {
        const QString listing = "language: Chinese\n"
                                "  libpinyin - Intelligent Pinyin\n"
                                "  rime - 中州韵\n"
                                "language: English\n"
                                "  xkb:us::eng - English (US)\n";
        QCOMPARE(shell::platform::ibusEngines(listing), QStringList({"libpinyin", "rime"}));
        QCOMPARE(shell::platform::ibusEngines(""), QStringList());
    }
};

RENTAL_TEST_MAIN(SettingsTest)
#include "tst_settings.moc"
