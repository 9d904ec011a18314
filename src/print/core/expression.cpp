/*
 * Parses report expressions into immutable node trees and template texts into words interleaved
 * with bracketed expressions, then evaluates both against a Scope. Parser reads the source once,
 * left to right, and throws ReportError with the whole source and a reason at the first fault.
 * Evaluation hands fields, names and aggregates to the Scope and does the arithmetic itself on
 * doubles. Text::parse finds each bracket's match first, then parses what lies inside as one
 * Expression.
 */
#include "print/core/expression.h"

namespace print {
namespace {

using NodePtr = std::shared_ptr<const ExpressionNode>;

// The only function a primary may call; aggregate looks it up case-insensitively.
const QStringList &aggregateFunctions() {
    static const QStringList functions{QStringLiteral("sum")};
    return functions;
}

bool isNameStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool isNamePart(QChar c) {
    // Name parts also allow digits and #, but a name cannot start with a digit, which would read
    // as a number.
    return c.isLetterOrNumber() || c == u'_' || c == u'#';
}

// Recursive descent over: sums of products of signed primaries; a primary is a number,
// a parenthesised or bracketed expression, an aggregate call, a field or a name.
class Parser {
  public:
    explicit Parser(const QString &source) : m_source(source) {}

    NodePtr parseAll() {
        NodePtr node = sum();
        skipSpaces();
        // After the whole sum only spaces may remain; anything else, as in "a b", fails as surplus
        // characters.
        if (!atEnd())
            fail(QStringLiteral("多余的字符“%1”").arg(m_source.mid(m_pos)));
        return node;
    }

  private:
    // Operators at one level fold to the left, so a - b - c builds (a - b) - c, and each node's
    // source runs from the first operand's start.
    NodePtr sum() {
        const qsizetype start = position();
        NodePtr left = product();
        while (peekAny(u"+-")) {
            const QChar op = take();
            left = binary(start, left, op, product());
        }
        return left;
    }

    NodePtr product() {
        const qsizetype start = position();
        NodePtr left = unary();
        while (peekAny(u"*/")) {
            const QChar op = take();
            left = binary(start, left, op, unary());
        }
        return left;
    }

    NodePtr unary() {
        const qsizetype start = position();
        // Only minus is a prefix; a leading + fails in primary as an unknown character. Minus
        // binds tighter than * and / and may repeat: --a negates twice.
        if (!peekAny(u"-"))
            return primary();
        take();
        ExpressionNode node;
        node.kind = ExpressionNode::Kind::Negate;
        node.operands << unary();
        return finish(node, start);
    }

    NodePtr primary() {
        const qsizetype start = position();
        if (atEnd())
            fail(QStringLiteral("表达式不完整"));
        const QChar c = m_source[m_pos];
        if (c == u'(' || c == u'[') {
            take();
            // Square brackets group like parentheses, but each must close with its own kind, so
            // (a] fails; the inner node is returned as it is, keeping its own source.
            NodePtr inner = sum();
            expect(c == u'(' ? u')' : u']');
            return inner;
        }
        if (c.isDigit())
            return number(start);
        if (isNameStart(c))
            return nameOrField(start);
        fail(QStringLiteral("不认识的字符“%1”").arg(c));
    }

    NodePtr number(qsizetype start) {
        // Consumes digits and dots greedily; a text like 1.2.3 then fails to convert and the
        // number is refused.
        while (!atEnd() && (m_source[m_pos].isDigit() || m_source[m_pos] == u'.'))
            ++m_pos;
        ExpressionNode node;
        node.kind = ExpressionNode::Kind::Number;
        bool ok = false;
        node.number = m_source.mid(start, m_pos - start).toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("数字有误"));
        return finish(node, start);
    }

    NodePtr nameOrField(qsizetype start) {
        QString path = name();
        // A name followed by ( is an aggregate call, even with spaces between, since peekAny skips
        // them.
        if (peekAny(u"("))
            return aggregate(start, path);
        ExpressionNode node;
        while (peekAny(u".")) {
            take();
            skipSpaces();
            // A quoted part ends the path: dwm.Query1."a1" is field a1 of dwm.Query1, while a
            // dotted path without a quoted last part fails.
            if (!atEnd() && m_source[m_pos] == u'"') {
                node.kind = ExpressionNode::Kind::Field;
                node.name = path;
                node.field = quoted();
                return finish(node, start);
            }
            path += u'.' + name();
        }
        if (path.contains(u'.'))
            fail(QStringLiteral("“%1”缺少带引号的字段名").arg(path));
        node.kind = ExpressionNode::Kind::Name;
        node.name = path;
        return finish(node, start);
    }

    NodePtr aggregate(qsizetype start, const QString &function) {
        if (!aggregateFunctions().contains(function, Qt::CaseInsensitive))
            fail(QStringLiteral("不认识的函数“%1”").arg(function));
        take();
        ExpressionNode node;
        node.kind = ExpressionNode::Kind::Aggregate;
        node.name = function.toLower();
        // The single argument may be any sum.
        node.operands << sum();
        expect(u')');
        return finish(node, start);
    }

    NodePtr binary(qsizetype start, NodePtr left, QChar op, NodePtr right) {
        ExpressionNode node;
        node.kind = ExpressionNode::Kind::Binary;
        node.op = op;
        node.operands << left << right;
        return finish(node, start);
    }

    QString name() {
        // Skips leading spaces, so a name after a dot may have blanks before it.
        skipSpaces();
        const qsizetype start = m_pos;
        if (atEnd() || !isNameStart(m_source[m_pos]))
            fail(QStringLiteral("缺少名称"));
        while (!atEnd() && isNamePart(m_source[m_pos]))
            ++m_pos;
        return m_source.mid(start, m_pos - start);
    }

    QString quoted() {
        const qsizetype end = m_source.indexOf(u'"', m_pos + 1);
        if (end < 0)
            fail(QStringLiteral("引号不成对"));
        // The field name is taken verbatim, spaces included; a quote cannot be escaped inside it.
        const QString text = m_source.mid(m_pos + 1, end - m_pos - 1);
        m_pos = end + 1;
        return text;
    }

    NodePtr finish(ExpressionNode &node, qsizetype start) {
        // The node's source is the trimmed span of text it consumed.
        node.source = m_source.mid(start, m_pos - start).trimmed();
        return std::make_shared<const ExpressionNode>(std::move(node));
    }

    qsizetype position() {
        skipSpaces();
        return m_pos;
    }
    bool peekAny(QStringView chars) {
        skipSpaces();
        return !atEnd() && chars.contains(m_source[m_pos]);
    }
    QChar take() { return m_source[m_pos++]; }
    void expect(QChar c) {
        if (!peekAny(QStringView(&c, 1)))
            fail(QStringLiteral("缺少“%1”").arg(c));
        take();
    }
    void skipSpaces() {
        while (!atEnd() && m_source[m_pos].isSpace())
            ++m_pos;
    }
    bool atEnd() const { return m_pos >= m_source.size(); }
    [[noreturn]] void fail(const QString &why) const {
        throw ReportError(QStringLiteral("表达式“%1”有误:%2").arg(m_source, why));
    }

    // A reference to the caller's text: the Parser must not outlive the string given to it, and
    // Expression::parse keeps that string for the whole parse.
    const QString &m_source;
    qsizetype m_pos = 0;
};

double numberOf(const QVariant &value) {
    return value.toDouble();
}

void walkNode(const ExpressionNode &node,
              const std::function<void(const ExpressionNode &)> &visit) {
    // Visits each node before its operands, the left operand first.
    visit(node);
    for (const NodePtr &operand : node.operands)
        walkNode(*operand, visit);
}

// The closing bracket that matches the one at `open`, skipping quoted field names.
qsizetype matchingBracket(const QString &text, qsizetype open) {
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        // A quoted field name is skipped whole, so brackets inside quotes do not count; an
        // unclosed quote gives no match.
        if (text[i] == u'"') {
            i = text.indexOf(u'"', i + 1);
            if (i < 0)
                return -1;
        } else if (text[i] == u'[') {
            ++depth;
        } else if (text[i] == u']' && --depth == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

Expression Expression::parse(const QString &source) {
    Expression expression;
    expression.m_root = Parser(source).parseAll();
    return expression;
}

QVariant Expression::evaluate(Scope &scope) const {
    return print::evaluate(*m_root, scope);
}

void Expression::walk(const std::function<void(const ExpressionNode &)> &visit) const {
    walkNode(*m_root, visit);
}

QVariant evaluate(const ExpressionNode &node, Scope &scope) {
    switch (node.kind) {
    case ExpressionNode::Kind::Number:
        return node.number;
    case ExpressionNode::Kind::Field:
        return scope.field(node.name, node.field);
    case ExpressionNode::Kind::Name:
        return scope.name(node.name);
    case ExpressionNode::Kind::Aggregate:
        return scope.aggregate(node.name, *node.operands[0]);
    case ExpressionNode::Kind::Negate:
        return -numberOf(evaluate(*node.operands[0], scope));
    case ExpressionNode::Kind::Binary:
        break;
    }
    // Both operands are evaluated, even when the right one turns out to be zero.
    const double left = numberOf(evaluate(*node.operands[0], scope));
    const double right = numberOf(evaluate(*node.operands[1], scope));
    switch (node.op.unicode()) {
    case u'+':
        return left + right;
    case u'-':
        return left - right;
    case u'*':
        return left * right;
    default:
        // A division by zero yields null, which formatValue prints as empty text.
        return right == 0 ? QVariant() : QVariant(left / right); // nothing rather than infinity
    }
}

Text Text::parse(const QString &source) {
    Text text;
    qsizetype from = 0;
    while (from < source.size()) {
        const qsizetype open = source.indexOf(u'[', from);
        if (open < 0) {
            // The words after the last bracket form a part with no expression; an empty source
            // gives no parts at all.
            text.m_parts.append({source.mid(from), std::nullopt});
            break;
        }
        const qsizetype close = matchingBracket(source, open);
        // A [ without its ] rejects the whole text, while a lone ] outside brackets stays part of
        // the words.
        if (close < 0)
            throw ReportError(QStringLiteral("文本“%1”的方括号不成对").arg(source));
        const QString inside = source.mid(open + 1, close - open - 1);
        // For example, "Total [a+b] kg" gives the parts ("Total ", a+b) and (" kg", none).
        text.m_parts.append({source.mid(from, open - from), Expression::parse(inside)});
        from = close + 1;
    }
    return text;
}

QString Text::render(Scope &scope, const std::function<QString(const QVariant &)> &format) const {
    QString result;
    for (const Part &part : m_parts) {
        result += part.words;
        if (part.expression)
            result += format(part.expression->evaluate(scope));
    }
    return result;
}

bool Text::isOneExpression() const {
    // True only for a text that is exactly one bracket, such as "[a]"; any word before or after
    // it, even a space, makes it false.
    return m_parts.size() == 1 && m_parts.first().words.isEmpty() && m_parts.first().expression;
}

void Text::walk(const std::function<void(const ExpressionNode &)> &visit) const {
    for (const Part &part : m_parts)
        if (part.expression)
            part.expression->walk(visit);
}

} // namespace print
