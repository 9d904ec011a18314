#pragma once

#include <QObject>
#include <QtGlobal>

// A control of a window by its objectName; a missing one stops the run with its name,
// since every later step would only fail less readably.
template <class T>
T *child(const QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromUtf8(name));
    if (!found)
        qFatal("%s has no control named %s", qPrintable(parent->objectName()), name);
    return found;
}
