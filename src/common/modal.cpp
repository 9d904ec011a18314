#include "common/modal.h"

#include "common/formparts.h"

#include <QDialog>

namespace common {
namespace {
ScriptedWindows *&script() {
    static ScriptedWindows *installed = nullptr;
    return installed;
}
} // namespace

int runModal(QDialog &window) {
    fitCaption(&window);
    ScriptedWindows *scripted = script();
    if (!scripted)
        return window.exec();
    scripted->opened << window.objectName();
    window.setResult(QDialog::Rejected);
    window.show();
    if (!scripted->steps.isEmpty())
        scripted->steps.takeFirst()(window);
    // A window the script left open is closed the way a user leaves it.
    if (window.isVisible())
        window.done(QDialog::Rejected);
    return window.result();
}

ScriptedWindowsGuard::ScriptedWindowsGuard() {
    script() = &m_windows;
}

ScriptedWindowsGuard::~ScriptedWindowsGuard() {
    script() = nullptr;
}

} // namespace common
