#include "common/datepicker.h"

#include "common/core/texts.h"
#include "common/enterkey.h"
#include "common/messages.h"

#include <QDateEdit>
#include <QRegularExpression>
#include <QTimer>

namespace common {
namespace {

// A text of the box's format whose year, month and day are all typed but name no day of the
// calendar. A part still being typed (empty) is no such date yet.
bool namesNoDay(const QString &text) {
    static const QRegularExpression parts(QStringLiteral("^(\\d{4})年(\\d{1,2})月(\\d{1,2})日$"));
    const QRegularExpressionMatch match = parts.match(text);
    if (!match.hasMatch())
        return false;
    return !QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
                .isValid();
}

class DatePicker : public QDateEdit {
  public:
    DatePicker(const QDate &date, QWidget *parent) : QDateEdit(date, parent) {
        setCalendarPopup(true);
        setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    }

  protected:
    // The editor would make a day that does not exist the last day of its month before any
    // check saw it; it is caught here, while it is still the text typed, and the keystroke is
    // refused. The message waits until the keystroke is done with.
    QValidator::State validate(QString &input, int &position) const override {
        if (!namesNoDay(input))
            return QDateEdit::validate(input, position);
        if (!m_refusing) {
            m_refusing = true;
            QTimer::singleShot(0, this, [this] {
                m_refusing = false;
                Messages::current().remind(texts::kNoSuchDate);
            });
        }
        return QValidator::Invalid;
    }

  private:
    mutable bool m_refusing = false;
};

} // namespace

QDateEdit *datePicker(const QString &name, const QDate &date, QWidget *parent) {
    auto *picker = new DatePicker(date, parent);
    picker->setObjectName(name);
    // Enter moves on, as in every entry box; the editor would otherwise take it for a new date
    // and say so, though the date stayed as it was.
    enterMovesFocus(picker);
    return picker;
}

} // namespace common
