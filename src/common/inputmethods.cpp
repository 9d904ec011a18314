/*
 * Provides an InputMethods implementation that lists no input methods and switches nothing. It
 * also provides an event filter for Chinese entry boxes. Each time such a box gains focus, the
 * filter reads the configured input method from the store's settings and asks the current
 * InputMethods to switch to it.
 */
#include "common/inputmethods.h"

#include "common/core/settings.h"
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

class ChineseInputFilter : public QObject {
  public:
    // Parented to the box, so the filter is deleted together with it.
    ChineseInputFilter(QObject *box, store::Database &db) : QObject(box), m_db(db) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusIn)
            switchOn();
        // The event is never consumed; the focus still reaches the box.
        return QObject::eventFilter(watched, event);
    }

  private:
    void switchOn() {
        QString name;
        try {
            name = option(m_db, QStringLiteral("srf")).toString().trimmed();
        } catch (const store::Error &) {
            return; // the box still works; the user picks the input method by hand
        }
        // An empty setting, or the choice of no input method, leaves the active input method as it
        // is.
        if (!name.isEmpty() && name != QString::fromUtf8(kNoInputMethod))
            InputMethods::current().switchTo(name);
    }

    store::Database &m_db;
};

} // namespace

std::unique_ptr<InputMethods> InputMethods::makeReal() {
    return std::make_unique<NoInputMethods>();
}

void useChineseInput(QWidget *box, store::Database &db) {
    box->installEventFilter(new ChineseInputFilter(box, db));
}

} // namespace common
