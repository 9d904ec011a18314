// The command library on its own, as a headless program links it: it runs the commands, printing
// into a PDF file included, and brings in no library of windows, print dialogs or printers.

#include "app/commands.h"
#include "fixtures/pdftext.h"
#include "fixtures/statementfixture.h"
#include "store/database.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

class CommandLibraryTest : public QObject {
    Q_OBJECT

  private slots:
    void printsAStatement() {
        QTemporaryDir dir;
        store::Database db(dir.path());
        statementfixture::fill(db);
        const QString pdf = dir.filePath(QStringLiteral("结算单.pdf"));
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int status =
            app::runCommandOn(db, {"print-statement", "HT001", "--to", "2024-03-31", "--pdf", pdf},
                              outStream, errStream);
        QCOMPARE(err, QString());
        QCOMPARE(status, 0);
        QVERIFY(pdfText(pdf).contains(QStringLiteral("客户名称:") + statementfixture::kCustomer));
    }

    // What the program has loaded: its libraries' files are mapped into its memory.
    void loadsNoWidgets() {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            QSKIP("no /proc/self/maps to read the loaded libraries from");
        const QByteArray loaded = maps.readAll();
        QVERIFY(loaded.contains("libQt6Core"));
        QVERIFY(!loaded.contains("libQt6Widgets"));
        QVERIFY(!loaded.contains("libQt6PrintSupport"));
    }
};

QTEST_MAIN(CommandLibraryTest)
#include "tst_commandlibrary.moc"
