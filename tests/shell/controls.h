#pragma once

#include <QObject>
#include <QTest>
#include <QtGlobal>

// A control of a window by its objectName; a missing one stops the run with its name,
// since every later step would only fail less readably.
template <class T> T *child(const QObject *parent, const char *name) {
    T *found = parent->findChild<T *>(QString::fromUtf8(name));
    if (!found)
        qFatal("%s has no control named %s", qPrintable(parent->objectName()), name);
    return found;
}

// Types text key by key, as a user (or an input method) does; unlike QTest::keyClicks it
// takes Chinese characters too.
inline void typeInto(QWidget *widget, const QString &text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
