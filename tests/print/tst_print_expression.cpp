/*
 * Tests Text::parse and render against TableScope, a scope that answers field lookups, names and
 * aggregates from fixed tables. The renders rows check words kept as written, bracketed fields,
 * arithmetic with precedence and parentheses, names, and aggregates. The refuses rows check that
 * malformed text throws ReportError from parse alone, before any scope is involved.
 */
#include "print/core/expression.h"

#include "fixtures/testapp.h"

#include <QTest>

using namespace print;

namespace {

// Fields of two datasets and one variable; an aggregate adds its argument over two rows.
class TableScope : public Scope {
  public:
    // The lookup key joins the dataset and the field with a dot. [dwm.Query1."A6"] only finds its
    // value when the dataset arrives as dwm.Query1. QHash lookups are case sensitive, so a5 and A4
    // must match the text exactly.
    QVariant field(const QString &dataset, const QString &field) override {
        return values.value(dataset + u'.' + field);
    }
    QVariant name(const QString &name) override {
        // PAGE# always answers 2, and any other unknown name gives a null QVariant.
        return name == u"PAGE#" ? QVariant(2) : names.value(name);
    }
    QVariant aggregate(const QString &, const ExpressionNode &argument) override {
        // The argument is evaluated once and doubled, as if two rows held the same value. So
        // sum([Query1."a5"]) gives 2 × 2.5 = 5, and sum of A4 + A5 gives 2 × 15 = 30.
        return 2 * evaluate(argument, *this).toDouble();
    }

    QHash<QString, QVariant> values{{QStringLiteral("Query1.a5"), 2.5},
                                    {QStringLiteral("Query2.A4"), 10},
                                    {QStringLiteral("Query2.A5"), 5},
                                    {QStringLiteral("dwm.Query1.A6"), QStringLiteral("结算单")}};
    QHash<QString, QVariant> names{{QStringLiteral("a1_a"), 3}};
};

} // namespace

// The expression language of item texts: words with bracketed fields, names, sums and arithmetic.
class ExpressionTest : public QObject {
    Q_OBJECT
  private slots:
    void renders_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("words only") << "合  计"
                                    << "合  计";
        QTest::newRow("field") << "[Query1.\"a5\"]"
                               << "2.5";
        QTest::newRow("words around a field") << "金额:[Query1.\"a5\"]元"
                                              << "金额:2.5元";
        QTest::newRow("field of another window") << "[dwm.Query1.\"A6\"]"
                                                 << "结算单";
        QTest::newRow("sum of two fields") << "[[Query2.\"A4\"]+[Query2.\"A5\"]]"
                                           << "15";
        QTest::newRow("difference") << "[[Query2.\"A4\"]-[Query2.\"A5\"]]"
                                    << "5";
        QTest::newRow("precedence") << "[1+2*3]"
                                    << "7";
        QTest::newRow("parentheses") << "[(1+2)*3]"
                                     << "9";
        QTest::newRow("negation") << "[-[Query1.\"a5\"]]"
                                  << "-2.5";
        QTest::newRow("division") << "[10/4]"
                                  << "2.5";
        // Division by zero yields a value the formatter turns into an empty string, not an error.
        QTest::newRow("division by zero prints nothing") << "[1/0]"
                                                         << "";
        QTest::newRow("variable") << "[a1_a]"
                                  << "3";
        QTest::newRow("system value") << " 第[PAGE#]页"
                                      << " 第2页";
        QTest::newRow("aggregate over a field") << "[sum([Query1.\"a5\"])]"
                                                << "5";
        QTest::newRow("aggregate over a sum of fields") << "[sum([Query2.\"A4\"]+[Query2.\"A5\"])]"
                                                        << "30";
        QTest::newRow("several expressions") << "从[a1_a]到[PAGE#]止"
                                             << "从3到2止";
        QTest::newRow("spaces inside") << "[ Query2.\"A4\" + 1 ]"
                                       << "11";
    }

    void renders() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        TableScope scope;
        // The formatter passed to render decides how each value prints. Here it is plain toString,
        // so 10/4 shows 2.5 and 10 + 5 shows 15.
        const QString rendered =
            Text::parse(text).render(scope, [](const QVariant &value) { return value.toString(); });
        QCOMPARE(rendered, shown);
    }

    // Each of these texts must fail at parse.
    void refuses_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("unbalanced bracket") << "[Query1.\"a5\"";
        QTest::newRow("field name without quotes") << "[Query1.a5]";
        QTest::newRow("unfinished sum") << "[1+]";
        QTest::newRow("unclosed call") << "[sum(1]";
        QTest::newRow("unknown function") << "[average(1)]";
        QTest::newRow("two values side by side") << "[1 2]";
        QTest::newRow("empty brackets") << "[]";
    }

    void refuses() {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(ReportError, Text::parse(text));
    }
};

RENTAL_TEST_MAIN(ExpressionTest)
#include "tst_print_expression.moc"
