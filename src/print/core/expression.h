#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace print {

// A fault in a template: a malformed expression, an unknown dataset or field.
class ReportError : public std::runtime_error {
  public:
    explicit ReportError(const QString &text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// One node of a parsed expression.
struct ExpressionNode {
    enum class Kind { Number, Field, Name, Aggregate, Binary, Negate };
    Kind kind = Kind::Number;
    double number = 0;
    QString name;  // Field: the dataset, e.g. "dwm.Query1"; Name: a variable or system value;
                   // Aggregate: the function
    QString field; // Field
    QChar op;      // Binary: + - * /
    QList<std::shared_ptr<const ExpressionNode>> operands;
    QString source; // the node's own text; aggregates are kept per argument text
};

// What an expression reads while it is evaluated.
class Scope {
  public:
    virtual ~Scope() = default;
    virtual QVariant field(const QString &dataset, const QString &field) = 0;
    virtual QVariant name(const QString &name) = 0;
    virtual QVariant aggregate(const QString &function, const ExpressionNode &argument) = 0;
};

class Expression {
  public:
    // Parses the inside of a bracketed expression, e.g. `sum([Query1."a5"])`; throws ReportError.
    static Expression parse(const QString &source);

    QVariant evaluate(Scope &scope) const;
    // Calls `visit` for every node, outermost first.
    void walk(const std::function<void(const ExpressionNode &)> &visit) const;

  private:
    std::shared_ptr<const ExpressionNode> m_root;
};

QVariant evaluate(const ExpressionNode &node, Scope &scope);

// Words mixed with bracketed expressions, as an item's text is written.
class Text {
  public:
    // Throws ReportError on an unbalanced bracket or a malformed expression.
    static Text parse(const QString &source);

    // The words with every expression's value put through `format`.
    QString render(Scope &scope, const std::function<QString(const QVariant &)> &format) const;
    // Whether the text is one expression and nothing else, so that it shows that one value.
    bool isOneExpression() const;
    void walk(const std::function<void(const ExpressionNode &)> &visit) const;

  private:
    struct Part {
        QString words;
        std::optional<Expression> expression;
    };
    QList<Part> m_parts;
};

} // namespace print
