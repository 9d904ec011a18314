#include "common/core/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace common {

void installChineseTranslations(QCoreApplication &application) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // By file name, not by locale: a locale lookup follows the system's languages first.
    for (const char *file : {"qtbase_zh_CN", "qt_zh_CN"}) {
        auto *translator = new QTranslator(&application);
        if (translator->load(QString::fromLatin1(file), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace common
