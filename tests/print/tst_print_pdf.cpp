#include "print/pagepainter.h"
#include "print/report.h"

#include "common/core/clock.h"
#include "fixtures/testapp.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace print;

namespace {

// The text of one page of a PDF file, as poppler reads it back.
QString pdfText(const QString &path, int page) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                  QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        qFatal("pdftotext (poppler-utils) could not read %s", qPrintable(path));
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace

// PDF output keeps Chinese text as text, page by page.
class PdfTest : public QObject {
    Q_OBJECT
  private slots:
    void chineseTextAndPageNumbersReadBack() {
        common::Clock::set(QDateTime(QDate(2004, 5, 6), QTime(9, 0)));
        QList<QVariantList> rows;
        for (int i = 1; i <= 20; ++i)
            rows << QVariantList{QStringLiteral("华建公司%1").arg(i)};
        Report report(QStringLiteral(":/fixtures/paged.json"));
        report.setDataset(QStringLiteral("Query1"),
                          std::make_unique<RowsDataset>(QStringList{"khm"}, rows));
        const QList<QVariantList> settings{{100}};
        report.setDataset(QStringLiteral("Qsrf"),
                          std::make_unique<RowsDataset>(QStringList{"b8"}, settings));
        const auto pages = report.prepare();
        QVERIFY(pages);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("清单.pdf"));
        QCOMPARE(writePdf(*pages, path), QString());
        for (int page = 1; page <= 3; ++page) {
            const QString text = pdfText(path, page);
            QVERIFY2(text.contains(QStringLiteral("租赁清单")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("2004年05月06日")), qPrintable(text));
            const QRegularExpression pageNumber(QStringLiteral("第%1页\\s*共3页").arg(page));
            QVERIFY2(text.contains(pageNumber), qPrintable(text));
            const QString firstCustomer = QStringLiteral("华建公司%1").arg(7 * (page - 1) + 1);
            QVERIFY2(text.contains(firstCustomer), qPrintable(text));
        }
        common::Clock::set({});
    }
};

RENTAL_TEST_MAIN(PdfTest)
#include "tst_print_pdf.moc"
