#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace common {

// The keystroke rule of every numeric entry box. It looks at the box's whole text, not at
// the caret: a point cannot come first or twice, a minus only into an empty box, a second
// leading zero is refused; Backspace (8) and Enter (13) always pass.
bool numericKeyAccepted(const QString &text, QChar typed);

// The rule of boxes that may hold a negative number: a minus is accepted only at the very
// start of a text that has none yet; other keys follow numericKeyAccepted.
bool signedKeyAccepted(const QString &text, int caret, QChar typed);

// Applies one of the two rules to the typed characters of a line edit, to the text as it will
// be once the character has replaced the selection.
class NumericKeyFilter : public QObject {
  public:
    enum class Sign { Unsigned, LeadingMinus };
    static void install(QLineEdit *edit, Sign sign = Sign::Unsigned);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    NumericKeyFilter(QLineEdit *edit, Sign sign);
    QLineEdit *m_edit;
    Sign m_sign;
};

} // namespace common
