#pragma once

#include <QString>

namespace backup {

class FileSwap;

// Copies the JPEG pictures of `source` into the new folder `staged`. Throws Failure when
// `source` is not a folder or a picture cannot be copied.
void stagePictures(const QString &source, const QString &staged);

// Replaces the JPEG pictures of `target` (created when missing) by the staged ones; the
// folder's other files stay.
void placePictures(FileSwap &swap, const QString &staged, const QString &target);

} // namespace backup
