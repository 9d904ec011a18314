#include "print/core/displayformat.h"

#include "fixtures/testapp.h"

#include <QTest>

using namespace print;

// How one expression's value prints under an item's display format.
class DisplayFormatTest : public QObject {
    Q_OBJECT
  private slots:
    // Covers number formats rounding half away from zero without digit grouping, and hideZeros
    // judged after rounding. Covers text and null values, date pictures, and the empty format that
    // prints dates in a long form.
    void formats_data() {
        QTest::addColumn<QVariant>("value");
        // The code is split by formats into the display kind and its decimals or date picture.
        QTest::addColumn<QString>("format"); // "n<decimals>", "d<picture>" or "" for text
        QTest::addColumn<bool>("hideZeros");
        QTest::addColumn<QString>("shown");

        QTest::newRow("two decimals") << QVariant(1234.5) << "n2" << false << "1234.50";
        QTest::newRow("no digit grouping")
            << QVariant(1234567.891) << "n2" << false << "1234567.89";
        // Half away from zero: 2.5 becomes 3 and -2.5 becomes -3, where round-half-even would give
        // 2 and -2.
        QTest::newRow("no decimals rounds half away") << QVariant(2.5) << "n0" << false << "3";
        QTest::newRow("negative half away") << QVariant(-2.5) << "n0" << false << "-3";
        QTest::newRow("one decimal") << QVariant(7.25) << "n1" << false << "7.3";
        QTest::newRow("three decimals") << QVariant(1.0) << "n3" << false << "1.000";
        QTest::newRow("four decimals") << QVariant(0.012345) << "n4" << false << "0.0123";
        QTest::newRow("negative") << QVariant(-3.456) << "n2" << false << "-3.46";
        // -0.001 rounds to zero at two decimals and must print without a minus sign.
        QTest::newRow("no negative zero") << QVariant(-0.001) << "n2" << false << "0.00";
        QTest::newRow("zero shown") << QVariant(0) << "n2" << false << "0.00";
        QTest::newRow("zero hidden") << QVariant(0.0) << "n2" << true << "";
        // Hiding is decided after rounding. 0.004 at two decimals rounds to 0.00 and is hidden,
        // while 0.005 rounds to 0.01 and is kept.
        QTest::newRow("hidden when it rounds to zero") << QVariant(0.004) << "n2" << true << "";
        QTest::newRow("small number kept") << QVariant(0.005) << "n2" << true << "0.01";
        QTest::newRow("number stored as text")
            << QVariant(QStringLiteral("2.5")) << "n2" << false << "2.50";
        // Text that is not a number passes through a number format unchanged, even with hideZeros
        // set.
        QTest::newRow("words under a number format")
            << QVariant(QStringLiteral("上期结存")) << "n2" << true << "上期结存";
        QTest::newRow("null prints nothing") << QVariant() << "n2" << false << "";

        // In a date picture, yyyy, mm and dd print padded, yy prints two digits, and m and d print
        // without a leading zero. Words in single or double quotes print as written.
        QTest::newRow("date picture") << QVariant(QStringLiteral("2024-03-07"))
                                      << "dyyyy'年'mm'月'dd'日'" << false << "2024年03月07日";
        QTest::newRow("date without leading zeros")
            << QVariant(QDate(2024, 3, 7)) << "dyyyy-m-d" << false << "2024-3-7";
        QTest::newRow("two-digit year")
            << QVariant(QDate(2024, 3, 7)) << "dyy/mm/dd" << false << "24/03/07";
        QTest::newRow("double-quoted words")
            << QVariant(QDate(2024, 3, 7)) << "dyyyy\"年\"m\"月\"" << false << "2024年3月";
        // Text that does not read as a date prints as is under a date picture.
        QTest::newRow("not a date")
            << QVariant(QStringLiteral("无")) << "dyyyy-mm-dd" << false << "无";

        // With no format, a QDate prints in the long 年月日 form, but date text stored as a string
        // stays as typed.
        QTest::newRow("date as long date")
            << QVariant(QDate(2004, 5, 6)) << "" << false << "2004年05月06日";
        QTest::newRow("stored date text as is")
            << QVariant(QStringLiteral("2004-05-06")) << "" << false << "2004-05-06";
        QTest::newRow("plain number") << QVariant(12.5) << "" << false << "12.5";
        // 0.1 + 0.2 must print as 0.3, not as the long binary expansion of the sum.
        QTest::newRow("plain sum without noise") << QVariant(0.1 + 0.2) << "" << false << "0.3";
        QTest::newRow("plain zero hidden") << QVariant(0) << "" << true << "";
        QTest::newRow("words") << QVariant(QStringLiteral("钢管")) << "" << true << "钢管";
    }

    void formats() {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(bool, hideZeros);
        QFETCH(QString, shown);
        DisplayFormat display;
        display.hideZeros = hideZeros;
        // A code starting with neither n nor d leaves display as default-constructed, which the
        // empty-format rows rely on.
        if (format.startsWith(u'n')) {
            display.kind = DisplayFormat::Kind::Number;
            display.decimals = format.mid(1).toInt();
        } else if (format.startsWith(u'd')) {
            display.kind = DisplayFormat::Kind::Date;
            display.datePicture = format.mid(1);
        }
        QCOMPARE(formatValue(value, display), shown);
    }
};

RENTAL_TEST_MAIN(DisplayFormatTest)
#include "tst_print_format.moc"
