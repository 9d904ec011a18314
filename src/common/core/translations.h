#pragma once

class QCoreApplication;

namespace common {

// The program is Chinese whatever the system's locale: Qt's own texts (standard buttons, file
// dialogs, command-line help) come from its zh_CN translations.
void installChineseTranslations(QCoreApplication &application);

} // namespace common
