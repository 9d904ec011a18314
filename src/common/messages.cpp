/*
 * Shows the program's messages as QMessageBox dialogs over the active window. Reminders and errors
 * offer only OK; confirmations and questions offer OK and Cancel, and OK returns true.
 * ScriptedMessages records each text and title instead of showing a box and answers questions from
 * its list, accepting once the list is empty. Its error and confirm reuse remind and ask, so every
 * box is recorded the same way.
 */
#include "common/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>

namespace common {
namespace {

class BoxMessages : public Messages {
  public:
    void remind(const QString &text) override { show(QMessageBox::NoIcon, kTitle, text, false); }
    bool confirm(const QString &text) override {
        return show(QMessageBox::Information, kTitle, text, true);
    }
    void error(const QString &text) override { show(QMessageBox::Critical, kTitle, text, false); }
    bool ask(const QString &title, const QString &text) override {
        return show(QMessageBox::Warning, title, text, true);
    }

  private:
    inline static const QString kTitle = QString::fromUtf8(kMessageTitle);

    static bool show(QMessageBox::Icon icon, const QString &title, const QString &text,
                     bool question) {
        QMessageBox box(icon, title, text,
                        question ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                        QApplication::activeWindow());
        // Enter accepts, so pressing it on a question goes ahead.
        box.setDefaultButton(QMessageBox::Ok);
        // The title bar also holds the frame's icon and buttons: a box as narrow as a short
        // text would cut the title to "提…".
        if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
            grid->addItem(new QSpacerItem(box.fontMetrics().horizontalAdvance(title) + 160, 0,
                                          QSizePolicy::Minimum, QSizePolicy::Minimum),
                          grid->rowCount(), 0, 1, grid->columnCount());
        // Asked during a long piece of work, the box takes the usual pointer, not the busy one.
        const bool busy = QApplication::overrideCursor() != nullptr;
        if (busy)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        // Any other result, closing the box included, counts as not accepted.
        const bool accepted = box.exec() == QMessageBox::Ok;
        if (busy)
            QApplication::restoreOverrideCursor();
        return accepted;
    }
};

} // namespace

std::unique_ptr<Messages> Messages::makeReal() {
    return std::make_unique<BoxMessages>();
}

void ScriptedMessages::remind(const QString &text) {
    shown << text;
    titles << QString::fromUtf8(kMessageTitle);
}

bool ScriptedMessages::confirm(const QString &text) {
    return ask(QString::fromUtf8(kMessageTitle), text);
}

void ScriptedMessages::error(const QString &text) {
    remind(text);
}

bool ScriptedMessages::ask(const QString &title, const QString &text) {
    shown << text;
    titles << title;
    // Answers are used in order; an empty list answers OK.
    return answers.isEmpty() ? true : answers.takeFirst();
}

} // namespace common
