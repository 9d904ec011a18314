/*
 * Filters keystrokes in numeric line edits. Two pure rules judge a typed character against the
 * text. An event filter applies the chosen rule to the text as it will stand once the selection is
 * replaced, and swallows refused keys.
 */
#include "common/numerickeys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace common {

bool numericKeyAccepted(const QString &text, QChar typed) {
    // E.g. "." into "" or into "1.5" is refused, while into "12" it is accepted.
    if (typed == QLatin1Char('.') && (text.isEmpty() || text.contains(QLatin1Char('.'))))
        return false;
    // A minus is refused as soon as the box holds any text.
    if (typed == QLatin1Char('-') && (!text.isEmpty() || text.contains(QLatin1Char('-'))))
        return false;
    const bool allowed = typed == QChar(8) || typed == QChar(13) || typed == QLatin1Char('-') ||
                         typed == QLatin1Char('.') ||
                         (typed >= QLatin1Char('0') && typed <= QLatin1Char('9'));
    if (!allowed)
        return false;
    // Only a zero typed after a lone "0" is refused; "10" followed by "0" gives "100".
    return !(typed == QLatin1Char('0') && text == QLatin1String("0"));
}

bool signedKeyAccepted(const QString &text, int caret, QChar typed) {
    // Here the caret decides rather than emptiness: "-" typed at caret 0 before "350" is accepted,
    // giving "-350".
    if (typed == QLatin1Char('-'))
        return caret == 0 && !text.contains(QLatin1Char('-'));
    return numericKeyAccepted(text, typed);
}

NumericKeyFilter::NumericKeyFilter(QLineEdit *edit, Sign sign)
    : QObject(edit), m_edit(edit), m_sign(sign) {}

void NumericKeyFilter::install(QLineEdit *edit, Sign sign) {
    edit->installEventFilter(new NumericKeyFilter(edit, sign));
}

bool NumericKeyFilter::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_edit || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Only typed characters are filtered; navigation and editing keys carry no text.
    if (key->text().size() != 1 || !key->text().at(0).isPrint())
        return false;
    const QChar typed = key->text().at(0);
    // A typed character replaces the selection: the rule judges the text that stays beside it,
    // so typing "-350" over a selected "-300" keeps its minus.
    QString text = m_edit->text();
    int caret = m_edit->cursorPosition();
    if (m_edit->hasSelectedText()) {
        caret = m_edit->selectionStart();
        text.remove(caret, m_edit->selectedText().size());
    }
    const bool accepted = m_sign == Sign::LeadingMinus ? signedKeyAccepted(text, caret, typed)
                                                       : numericKeyAccepted(text, typed);
    // Returning true swallows the key press, so a refused character never reaches the edit.
    return !accepted;
}

} // namespace common
