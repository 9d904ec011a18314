/*
 * Prepares the whole application once: Chinese translations, one font for every widget, and a
 * style that changes the password character.
 */
#include "common/application.h"

#include "common/core/translations.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>

namespace common {
namespace {

// Password boxes show "*" for every character, as the program always has.
class ProgramStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        // Only the password-character hint is answered here; every other hint goes to the wrapped
        // base style.
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void setUpApplication(QApplication &app) {
    installChineseTranslations(app);
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSize(10);
    app.setFont(font);
    // QApplication takes ownership of the style passed to setStyle.
    app.setStyle(new ProgramStyle);
}

} // namespace common
