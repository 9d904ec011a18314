/*
 * Tests PrintDialog against a fake set of printers, finding each control by its object name. The
 * tests check the controls' texts and defaults, and that 属性 opens the chosen printer's properties.
 * They check the PrintJob the dialog builds from the page, parity, copies and collate choices.
 * They check that a bad range shows a message and keeps the dialog open, and that 预览 runs the
 * preview callback and closes the dialog without accepting it. The constructor takes the page
 * count, the current page and the preview callback, as the rows of jobFromTheChoices show.
 */
#include "print/printdialog.h"

#include "common/messages.h"
#include "fixtures/testapp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace print;

namespace {

// qFatal stops the whole run with the missing object name. A renamed control therefore shows up as
// its name instead of as a null dereference in a later check.
template <typename Widget> Widget *child(QWidget &dialog, const char *name) {
    auto *found = dialog.findChild<Widget *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Gathers each label's text so the test can look for texts without depending on label order.
QStringList textsOf(const QList<QLabel *> &labels) {
    QStringList texts;
    for (const QLabel *label : labels)
        texts << label->text();
    return texts;
}

} // namespace

class PrintDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // With two fake printers, the first one listed is the one preselected. The print button must
    // be the default button and must hold focus once the dialog is shown.
    void controlsAndDefaults() {
        FakePrintersGuard printers(
            QStringList{QStringLiteral("财务室打印机"), QStringLiteral("库房打印机")});
        PrintDialog dialog(5, 1, [] {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList groups;
        for (const QGroupBox *group : dialog.findChildren<QGroupBox *>())
            groups << group->title();
        // Group titles are compared in the order findChildren returns the group boxes.
        QCOMPARE(groups, (QStringList{"请选择打印机", "页范围", "打印份数"}));
        const QStringList labels = textsOf(dialog.findChildren<QLabel *>());
        for (const char *text :
             {"名称(&N)", "输入页号或页范围,逗号分隔.例如:1,3,5-12.",
              "上例说明打印第1页,第3页,第5页至第12页共10页", "对齐方式", "打印(&L)"})
            QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
        QCOMPARE(child<QComboBox>(dialog, "printerBox")->currentText(),
                 QStringLiteral("财务室打印机"));
        QCOMPARE(child<QPushButton>(dialog, "propertiesButton")->text(),
                 QStringLiteral("属性(&R)"));
        QVERIFY(child<QRadioButton>(dialog, "allPagesButton")->isChecked());
        QCOMPARE(child<QRadioButton>(dialog, "allPagesButton")->text(), QStringLiteral("全部(&A)"));
        QCOMPARE(child<QRadioButton>(dialog, "currentPageButton")->text(),
                 QStringLiteral("当前页(&E)"));
        QCOMPARE(child<QRadioButton>(dialog, "listedPagesButton")->text(),
                 QStringLiteral("页范围(&G)"));
        QCOMPARE(child<QSpinBox>(dialog, "copiesBox")->text(), QStringLiteral("1"));
        QComboBox *parity = child<QComboBox>(dialog, "parityBox");
        QCOMPARE(parity->count(), 3);
        QCOMPARE((QStringList{parity->itemText(0), parity->itemText(1), parity->itemText(2)}),
                 (QStringList{"全部", "奇数页", "偶数页"}));
        QPushButton *print = child<QPushButton>(dialog, "printButton");
        QCOMPARE(print->text(), QStringLiteral("打印(&P)"));
        QVERIFY(print->isDefault());
        QCOMPARE(QApplication::focusWidget(), print);
        QCOMPARE(child<QPushButton>(dialog, "cancelButton")->text(), QStringLiteral("取消(&X)"));
        QPushButton *preview = child<QPushButton>(dialog, "previewButton");
        QCOMPARE(preview->text(), QStringLiteral("预览(&T)"));
        QCOMPARE(preview->toolTip(), QStringLiteral("在预览时,以上设置将不起作用."));
    }

    // The properties request must go to the printer chosen in the box, not the first one listed.
    // Index 1 here gives 库房打印机.
    void propertiesOfTheChosenPrinter() {
        FakePrintersGuard printers(
            QStringList{QStringLiteral("财务室打印机"), QStringLiteral("库房打印机")});
        PrintDialog dialog(1, 1, [] {});
        child<QComboBox>(dialog, "printerBox")->setCurrentIndex(1);
        QTest::mouseClick(child<QPushButton>(dialog, "propertiesButton"), Qt::LeftButton);
        QCOMPARE(printers->propertiesShown, QStringList{"库房打印机"});
    }

    // Parity indexes the parity box: 0 is all, 1 is odd and 2 is even. The expected pages are
    // zero-based. For the 5-page dialog below, odd gives pages 1, 3 and 5 as {0, 2, 4}, and the
    // typed range 1,3-4 gives {0, 2, 3}. Copies never repeat entries in pages; they travel in
    // job.copies.
    void jobFromTheChoices_data() {
        QTest::addColumn<QString>("range"); // "" all pages, "current", or a typed range
        QTest::addColumn<int>("parity");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("all") << "" << 0 << 1 << false << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("odd pages") << "" << 1 << 1 << false << QList<int>{0, 2, 4};
        QTest::newRow("even pages, copies") << "" << 2 << 3 << true << QList<int>{1, 3};
        QTest::newRow("current page") << "current" << 0 << 1 << false << QList<int>{1};
        QTest::newRow("typed range") << "1,3-4" << 0 << 2 << false << QList<int>{0, 2, 3};
    }

    void jobFromTheChoices() {
        QFETCH(QString, range);
        QFETCH(int, parity);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, pages);
        FakePrintersGuard printers(QStringList{QStringLiteral("财务室打印机")});
        // Current page 2 of 5 is why the current row expects index 1 alone.
        PrintDialog dialog(5, 2, [] {});
        dialog.show();
        if (range == u"current")
            child<QRadioButton>(dialog, "currentPageButton")->click();
        else if (!range.isEmpty())
            QTest::keyClicks(child<QLineEdit>(dialog, "rangeEdit"), range); // selects 页范围
        child<QComboBox>(dialog, "parityBox")->setCurrentIndex(parity);
        child<QSpinBox>(dialog, "copiesBox")->setValue(copies);
        child<QCheckBox>(dialog, "collateBox")->setChecked(collate);
        QTest::mouseClick(child<QPushButton>(dialog, "printButton"), Qt::LeftButton);
        // A job is only read after the dialog has been accepted.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const PrintJob job = dialog.job();
        QCOMPARE(job.printer, QStringLiteral("财务室打印机"));
        QCOMPARE(job.pages, pages);
        QCOMPARE(job.copies, copies);
        QCOMPARE(job.collate, collate);
    }

    // The range 5-1 counts down and is refused as malformed. The range 7-9 is well formed but lies
    // past page 5, so it selects no page and gets its own message.
    void aWrongRangeKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("message");
        QTest::newRow("malformed") << "5-1"
                                   << "页范围输入有误,请输入页号或页范围,例如:1,3,5-12.";
        QTest::newRow("beyond the last page") << "7-9"
                                              << "所选的范围内没有可以打印的页.";
    }

    void aWrongRangeKeepsTheDialogOpen() {
        QFETCH(QString, range);
        QFETCH(QString, message);
        FakePrintersGuard printers(QStringList{QStringLiteral("财务室打印机")});
        common::ScriptedMessagesGuard messages;
        PrintDialog dialog(5, 1, [] {});
        dialog.show();
        QTest::keyClicks(child<QLineEdit>(dialog, "rangeEdit"), range);
        QTest::mouseClick(child<QPushButton>(dialog, "printButton"), Qt::LeftButton);
        QCOMPARE(messages->shown, QStringList{message});
        // The dialog stays visible after the message, so the user can correct the range.
        QVERIFY(dialog.isVisible());
    }

    // Preview runs the callback exactly once and leaves the dialog rejected, which tells the
    // caller not to print.
    void previewClosesWithoutPrinting() {
        FakePrintersGuard printers(QStringList{QStringLiteral("财务室打印机")});
        int previews = 0;
        PrintDialog dialog(5, 1, [&] { ++previews; });
        dialog.show();
        QTest::mouseClick(child<QPushButton>(dialog, "previewButton"), Qt::LeftButton);
        QCOMPARE(previews, 1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

RENTAL_TEST_MAIN(PrintDialogTest)
#include "tst_print_dialog.moc"
