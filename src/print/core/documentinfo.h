#pragma once

#include <QByteArray>
#include <QString>

namespace print {

// Names a PDF file's title and author in its document information. Qt's writer (before Qt 6.8)
// names no author, so the information is written anew as an update appended to the file, the way
// a PDF file is amended: a new information object, its cross-reference and a trailer pointing
// back to the file's own. A file whose trailer cannot be read is returned as it is.
QByteArray withDocumentInfo(const QByteArray &pdf, const QString &title, const QString &author);

} // namespace print
