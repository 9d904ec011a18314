#include "common/inputmethods.h"

#include "common/settings.h"
#include "store/database.h"

#include <QEvent>
#include <QWidget>

namespace common {
namespace {

class NoInputMethods : public InputMethods {
  public:
    QStringList names() override { return {}; }
    void switchTo(const QString &) override {}
};

std::unique_ptr<InputMethods> &slot() {
    static std::unique_ptr<InputMethods> methods = std::make_unique<NoInputMethods>();
    return methods;
}

class ChineseInputFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusIn)
            switchOn();
        return QObject::eventFilter(watched, event);
    }

  private:
    static void switchOn() {
        QString name;
        try {
            name = option(store::Database::current(), QStringLiteral("srf")).toString().trimmed();
        } catch (const store::Error &) {
            return; // the box still works; the user picks the input method by hand
        }
        if (!name.isEmpty() && name != QString::fromUtf8(kNoInputMethod))
            InputMethods::current().switchTo(name);
    }
};

} // namespace

InputMethods &InputMethods::current() {
    return *slot();
}

void InputMethods::install(std::unique_ptr<InputMethods> methods) {
    slot() = methods ? std::move(methods) : std::make_unique<NoInputMethods>();
}

void useChineseInput(QWidget *box) {
    box->installEventFilter(new ChineseInputFilter(box));
}

} // namespace common
