// Texts of the table files are GBK; bytes that are not stop the import rather than turn into
// characters nobody typed.

#include "import/core/gbktext.h"

#include <QTest>

// Each failing row breaks one pair rule: a lead byte with nothing after it, a second byte under
// 0x40 or equal to 0x7f, or 0x80 or 0xff where a lead byte would stand.
class GbkTextTest : public QObject {
    Q_OBJECT

  private slots:
    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("gbk");
        QTest::addColumn<QString>("text");

        QTest::newRow("Chinese") << QByteArray("\xb8\xd6\xb9\xdc") << true
                                 << QStringLiteral("钢管");
        QTest::newRow("digits and letters") << QByteArray("HT001") << true << "HT001";
        QTest::newRow("mixed") << QByteArray("A\xd2\xd2-1") << true << QStringLiteral("A乙-1");
        QTest::newRow("second byte 0x40") << QByteArray("\x81\x40") << true << QStringLiteral("丂");
        QTest::newRow("lead byte cut off at the end") << QByteArray("\xb8\xd6\xb9") << false << "";
        QTest::newRow("second byte below 0x40") << QByteArray("\x81\x20") << false << "";
        QTest::newRow("second byte 0x7f") << QByteArray("\x81\x7f") << false << "";
        QTest::newRow("0x80 alone") << QByteArray("a\x80z") << false << "";
        QTest::newRow("0xff") << QByteArray("\xff\xa1") << false << "";
    }
    // On a failing row the text column is empty and never compared, so the row only checks that
    // decodeGbk gives back no value at all, not some partly decoded text.
    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, gbk);
        QFETCH(QString, text);
        const auto decoded = importer::decodeGbk(bytes);
        QCOMPARE(decoded.has_value(), gbk);
        if (gbk)
            QCOMPARE(*decoded, text);
    }
};

QTEST_GUILESS_MAIN(GbkTextTest)
#include "tst_gbktext.moc"
