#pragma once

#include <QString>

namespace common {

// Width of a text in the GBK code page that the stored columns are measured in:
// a Chinese (non-ASCII) character takes 2 bytes, an ASCII character 1.
int gbkByteWidth(const QString &text);

} // namespace common
