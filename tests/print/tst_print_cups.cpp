// The contract list printed on a real CUPS printer: a scheduler of the test's own with CUPS-PDF
// queues, the contract window's 打印(&P), the print dialog as the user fills it in, and the PDF
// that CUPS writes read back with pdftotext.
#include "throwawaycups.h"

#include "common/core/clock.h"
#include "common/core/session.h"
#include "common/modal.h"
#include "fixtures/pdftext.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "master/contractwindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

namespace {

const QString kQueue = QStringLiteral("Rental_PDF");
const QString kOtherQueue = QStringLiteral("Front_Desk");

// 1 to 99 in Chinese numerals. On its way through PostScript to CUPS-PDF's PDF the text of
// Latin letters and digits does not come back whole (Ghostscript 10.0 gives them a wrong
// Unicode map), Chinese text does; so each contract's customer is told apart by Chinese alone.
QString chineseNumber(int n) {
    const QString digits = QStringLiteral("〇一二三四五六七八九");
    const QString units = n % 10 ? QString(digits[n % 10]) : QString();
    if (n < 10)
        return units;
    return (n < 20 ? QString() : QString(digits[n / 10])) + QStringLiteral("十") + units;
}

QString customer(int i) {
    return QStringLiteral("华建第%1工程公司").arg(chineseNumber(i));
}

void addContracts(store::Database &db, int count) {
    for (int i = 1; i <= count; ++i)
        db.exec(QStringLiteral("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2)"
                               " VALUES (?, ?, '否', '2024-01-01', '2024-12-31', '其它', 0)"),
                {customer(i), QStringLiteral("HT%1").arg(i, 3, 10, QChar(u'0'))});
}

QStringList customers(int first, int last) {
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << customer(i);
    return names;
}

// The printed text page by page, each page's lines with the runs of blanks made single.
QList<QStringList> printedPages(const QString &pdf) {
    QList<QStringList> pages;
    for (const QString &page : pdfText(pdf).split(u'\f')) {
        QStringList lines;
        for (const QString &line : page.split(u'\n'))
            if (const QString simple = line.simplified(); !simple.isEmpty())
                lines << simple;
        if (!lines.isEmpty())
            pages << lines;
    }
    return pages;
}

// The customers a printed page lists, in order.
QStringList customersOn(const QStringList &page) {
    static const QRegularExpression name(QStringLiteral("华建第[一二三四五六七八九十]+工程公司"));
    QStringList names;
    for (const QString &line : page)
        if (const auto found = name.match(line); found.hasMatch())
            names << found.captured();
    return names;
}

} // namespace

class PrintCupsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        const QString why = m_cups.start({kOtherQueue, kQueue});
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no CUPS printer to print on: ") + why));
        // Qt's printing reaches CUPS through libcups, which takes the server from here.
        qputenv("CUPS_SERVER", m_cups.server().toLocal8Bit());
        common::Clock::set(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
        common::Session::logIn(QStringLiteral("管理员"), QStringLiteral("管理"));
    }
    void cleanupTestCase() { common::Clock::set({}); }

    // Pages 2 and 3 of the three-page list, two copies: the dialog offers the system's printers
    // with its default chosen, and the printer gets just those pages, twice.
    void contractListOnTheDefaultPrinter() {
        TempStore store;
        addContracts(store.db(), 70);
        common::ScriptedWindowsGuard windows;
        QStringList offered;
        QString chosen;
        windows->steps << [&](QDialog &dialog) {
            auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printerBox"));
            for (int i = 0; i < printers->count(); ++i)
                offered << printers->itemText(i);
            chosen = printers->currentText();
            dialog.findChild<QRadioButton *>(QStringLiteral("listedPagesButton"))->setChecked(true);
            dialog.findChild<QLineEdit *>(QStringLiteral("rangeEdit"))
                ->setText(QStringLiteral("2-3"));
            dialog.findChild<QSpinBox *>(QStringLiteral("copiesBox"))->setValue(2);
            dialog.findChild<QPushButton *>(QStringLiteral("printButton"))->click();
        };
        master::ContractWindow window(store.db());
        window.findChild<QPushButton *>(QStringLiteral("btn1_print"))->click();
        QCOMPARE(windows->opened, QStringList{QStringLiteral("PrintDialog")});
        offered.sort();
        QCOMPARE(offered, (QStringList{kOtherQueue, kQueue}));
        QCOMPARE(chosen, kQueue);

        QTRY_VERIFY_WITH_TIMEOUT(!m_cups.printedFiles().isEmpty() && m_cups.idle(), 60000);
        const QStringList files = m_cups.printedFiles();
        QCOMPARE(files.size(), 1);
        qInfo().noquote() << "CUPS-PDF printed:\n" << pdfText(files.first());
        // Setting RENTAL_SHOTS to a folder keeps the printed PDF there, to look at.
        if (const QString shots = qEnvironmentVariable("RENTAL_SHOTS"); !shots.isEmpty())
            QFile::copy(files.first(), QDir(shots).filePath(QStringLiteral("cups_printed.pdf")));

        // 30 contracts a page: page 2 lists the 31st to the 60th, page 3 the rest and the page
        // count. Two copies, not collated: each page twice in a row.
        const QList<QStringList> pages = printedPages(files.first());
        QCOMPARE(pages.size(), 4);
        for (const QStringList &page : pages) {
            QCOMPARE(page.value(0), QStringLiteral("客户单位和合同号一览表"));
            QVERIFY(page.contains(QStringLiteral("客户名称 合同号 是否结帐 租赁起止日期")));
        }
        QCOMPARE(customersOn(pages[0]), customers(31, 60));
        QCOMPARE(customersOn(pages[1]), customers(31, 60));
        QCOMPARE(customersOn(pages[2]), customers(61, 70));
        QCOMPARE(customersOn(pages[3]), customers(61, 70));
        static const QRegularExpression pageCount(QStringLiteral("^第.页 共.页$"));
        QVERIFY(!pages[1].last().contains(pageCount));
        QVERIFY(pages[2].last().contains(pageCount));
        QVERIFY(pages[3].last().contains(pageCount));
    }

  private:
    ThrowawayCups m_cups;
};

RENTAL_TEST_MAIN(PrintCupsTest)
#include "tst_print_cups.moc"
