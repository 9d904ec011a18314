/*
 * Checks how values are turned into display text by a picture string, which typed characters a
 * number box accepts, and how text is measured and capped by its byte width. Each table slot feeds
 * the slot of the same name without the suffix, which fetches the columns by name and compares one
 * call's answer with the expected value. The key rules are tested as plain predicates first, then
 * through a filter and a byte cap installed on a real QLineEdit, so the same rules are seen to
 * hold when keys are typed.
 */
#include "common/core/formats.h"
#include "common/core/textwidth.h"
#include "common/formparts.h"
#include "common/numerickeys.h"
#include "fixtures/testapp.h"

#include <QLineEdit>
#include <QTest>

using namespace common;

// Display formats, typed-number rules and byte widths that every window relies on.
class FormatsTest : public QObject {
    Q_OBJECT
  private slots:
    // Zero, null, and values that round to zero at the picture's places show as empty text, for
    // example 0.004 at two places gives 0.00 and so nothing. Money has no grouping, 0.012345 at
    // five places rounds to 0.01235, and a text value holding a number is formatted like the
    // number.
    void numbers_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("shown");
        const QString money = format::kMoney, qty = format::kQuantity4, days = format::kDays,
                      pieces = format::kPieces, price = format::kPrice5;
        QTest::newRow("money") << QVariant(1234.5) << money << "1234.50";
        QTest::newRow("money no grouping") << QVariant(1234567.891) << money << "1234567.89";
        QTest::newRow("money negative") << QVariant(-3.456) << money << "-3.46";
        QTest::newRow("money zero empty") << QVariant(0.0) << money << "";
        QTest::newRow("money rounds to zero") << QVariant(0.004) << money << "";
        QTest::newRow("money below one") << QVariant(0.5) << money << "0.50";
        QTest::newRow("money null") << QVariant() << money << "";
        QTest::newRow("quantity") << QVariant(12.0) << qty << "12.0000";
        QTest::newRow("quantity return") << QVariant(-7.25) << qty << "-7.2500";
        QTest::newRow("price five places") << QVariant(0.012345) << price << "0.01235";
        QTest::newRow("days") << QVariant(31.0) << days << "31";
        QTest::newRow("days zero") << QVariant(0) << days << "";
        QTest::newRow("days negative") << QVariant(-2) << days << "-2";
        QTest::newRow("pieces") << QVariant(40.0) << pieces << "40";
        QTest::newRow("pieces zero") << QVariant(0.0) << pieces << "";
        QTest::newRow("pieces negative") << QVariant(-40.0) << pieces << "-40";
        QTest::newRow("text number") << QVariant(QStringLiteral("2.5")) << money << "2.50";
    }

    void numbers() {
        QFETCH(QVariant, value);
        QFETCH(QString, picture);
        QFETCH(QString, shown);
        QCOMPARE(formatValue(value, picture), shown);
    }

    // A date given as text and as a QDate give the same text, and a null value gives an empty
    // string.
    void dates() {
        QCOMPARE(formatValue(QStringLiteral("2004-03-07"), format::kDate),
                 QStringLiteral("2004-03-07"));
        QCOMPARE(formatValue(QDate(2004, 3, 7), format::kDate), QStringLiteral("2004-03-07"));
        QCOMPARE(formatValue(QVariant(), format::kDate), QString());
    }

    // A point is taken once and only after a digit, and a minus only into empty text. A second
    // leading zero is refused ("0" then '0'), but '0' after "0." or "10" is taken. Backspace (8)
    // and Enter (13) always pass.
    void numericKeys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digit") << "12" << QChar('3') << true;
        QTest::newRow("point after digits") << "12" << QChar('.') << true;
        QTest::newRow("second point") << "12." << QChar('.') << false;
        QTest::newRow("point first") << "" << QChar('.') << false;
        QTest::newRow("minus into empty") << "" << QChar('-') << true;
        QTest::newRow("minus after digits") << "12" << QChar('-') << false;
        QTest::newRow("second minus") << "-" << QChar('-') << false;
        QTest::newRow("letter") << "12" << QChar('a') << false;
        QTest::newRow("comma") << "12" << QChar(',') << false;
        QTest::newRow("backspace") << "12" << QChar(8) << true;
        QTest::newRow("enter") << "12" << QChar(13) << true;
        QTest::newRow("second leading zero") << "0" << QChar('0') << false;
        QTest::newRow("zero after point") << "0." << QChar('0') << true;
        QTest::newRow("zero after ten") << "10" << QChar('0') << true;
    }

    void numericKeys() {
        QFETCH(QString, text);
        QFETCH(QChar, typed);
        QFETCH(bool, accepted);
        QCOMPARE(numericKeyAccepted(text, typed), accepted);
    }

    // With the caret known, a minus is taken only at caret 0 and only when the text has none yet.
    // The rules for points still hold, so a second point is refused.
    void leadingMinus_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("minus at start") << "12" << 0 << QChar('-') << true;
        QTest::newRow("minus at end") << "12" << 2 << QChar('-') << false;
        QTest::newRow("minus twice") << "-12" << 0 << QChar('-') << false;
        QTest::newRow("digit anywhere") << "-12" << 3 << QChar('5') << true;
        QTest::newRow("point filtered") << "12." << 3 << QChar('.') << false;
    }

    void leadingMinus() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QChar, typed);
        QFETCH(bool, accepted);
        QCOMPARE(signedKeyAccepted(text, caret, typed), accepted);
    }

    // Through a real box: the filter swallows refused keys, editing keys pass.
    void filterOnALineEdit() {
        QLineEdit edit;
        NumericKeyFilter::install(&edit, NumericKeyFilter::Sign::LeadingMinus);
        // The second point and the letter are swallowed, which leaves "12.5". Home then '-' puts
        // the caret at 0, so the minus is taken.
        QTest::keyClicks(&edit, "12..5x");
        QCOMPARE(edit.text(), QStringLiteral("12.5"));
        QTest::keyClick(&edit, Qt::Key_Home);
        QTest::keyClick(&edit, '-');
        QCOMPARE(edit.text(), QStringLiteral("-12.5"));
        QTest::keyClick(&edit, Qt::Key_End);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("-12."));
    }

    // Each Chinese character and each full-width punctuation mark counts two bytes and each ASCII
    // character one, so "A钢管3" is 1+2+2+1 = 6.
    void byteWidths_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::newRow("ascii") << "abc12" << 5;
        QTest::newRow("chinese") << "管理员" << 6;
        QTest::newRow("mixed") << "A钢管3" << 6;
        QTest::newRow("full-width punctuation") << "，" << 2;
        QTest::newRow("empty") << "" << 0;
    }

    void byteWidths() {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QCOMPARE(gbkByteWidth(text), bytes);
    }

    // With an 8-byte cap, typing 管理员甲乙 (10 bytes) stops at 管理员甲 (8 bytes), and a further "x" is
    // refused because it would make 9.
    void byteLimitOnALineEdit() {
        QLineEdit edit;
        limitBytes(&edit, 8);
        typeText(&edit, QStringLiteral("管理员甲乙"));
        QCOMPARE(edit.text(), QStringLiteral("管理员甲"));
        QTest::keyClicks(&edit, "x");
        QCOMPARE(edit.text(), QStringLiteral("管理员甲"));
    }
};

RENTAL_TEST_MAIN(FormatsTest)
#include "tst_formats.moc"
