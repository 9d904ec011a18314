#pragma once

#include <QByteArray>
#include <QString>

namespace exporting {

// Writes the bytes under the name whole or not at all: into a new file beside it, which then
// takes the name. A write that fails (disk full, folder read-only) leaves no file of that name
// half written, and a file that was there stays as it was. An empty text when written, else
// what went wrong, in Chinese.
QString saveFile(const QString &path, const QByteArray &bytes);

// The message of a file that could not be written.
QString notSavedText(const QString &path, const QString &why);

} // namespace exporting
