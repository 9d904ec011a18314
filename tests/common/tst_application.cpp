// The program's application set-up, whatever the system's language: Qt's own texts are
// Chinese, and password boxes show stars.

#include "fixtures/testapp.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

class ApplicationTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // ctest runs every test with LANG=C.UTF-8; the texts must not follow it.
        QVERIFY(!qEnvironmentVariable("LANG").startsWith(QStringLiteral("zh")));
    }

    void standardButtonsAreChinese() {
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    }

    void fileDialogsAreChinese() {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        const QString fileName = dialog.labelText(QFileDialog::FileName);
        QVERIFY2(fileName.contains(QStringLiteral("文件")), qPrintable(fileName));
    }
};

RENTAL_TEST_MAIN(ApplicationTest)
#include "tst_application.moc"
