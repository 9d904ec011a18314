#pragma once

#include <QString>
#include <QStringList>

namespace backup {

class FileSwap;

// Whether `folder` is a picture folder to read from or write into: a folder, not a link to one
// (whose pictures would lie somewhere else).
bool isPictureFolder(const QString &folder);

// The JPEG pictures of `folder`, "*.jpg" in any letter case, as regular files: a link is no
// picture (its content lies elsewhere).
QStringList pictureNames(const QString &folder);

// Copies the regular file `from` (a link is refused, not followed) into the new file `to`,
// readable by its owner only. Throws Failure.
void copyOwnerOnly(const QString &from, const QString &to);

// Copies the JPEG pictures of `source` into the new folder `staged`. Throws Failure when `source`
// is not a picture folder or a picture cannot be copied.
void stagePictures(const QString &source, const QString &staged);

// Replaces the JPEG pictures of `target` (created when missing) by the staged ones; the
// folder's other files stay. A `target` that is a link or a file is refused.
void placePictures(FileSwap &swap, const QString &staged, const QString &target);

} // namespace backup
