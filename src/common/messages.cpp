#include "common/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace common {
namespace {

class BoxMessages : public Messages {
  public:
    void remind(const QString &text) override { show(QMessageBox::NoIcon, text, false); }
    bool confirm(const QString &text) override {
        return show(QMessageBox::Information, text, true);
    }
    void error(const QString &text) override { show(QMessageBox::Critical, text, false); }

  private:
    static bool show(QMessageBox::Icon icon, const QString &text, bool question) {
        QMessageBox box(icon, QString::fromUtf8(kMessageTitle), text,
                        question ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setDefaultButton(QMessageBox::Ok);
        return box.exec() == QMessageBox::Ok;
    }
};

} // namespace

std::unique_ptr<Messages> Messages::makeReal() {
    return std::make_unique<BoxMessages>();
}

void ScriptedMessages::remind(const QString &text) {
    shown << text;
}

bool ScriptedMessages::confirm(const QString &text) {
    shown << text;
    return answers.isEmpty() ? true : answers.takeFirst();
}

void ScriptedMessages::error(const QString &text) {
    shown << text;
}

} // namespace common
