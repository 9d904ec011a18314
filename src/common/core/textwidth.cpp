#include "common/core/textwidth.h"

namespace common {

int gbkByteWidth(const QString &text) {
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate())
            continue; // the pair counts once, by its low half
        bytes += c.unicode() < 0x80 ? 1 : 2;
    }
    return bytes;
}

} // namespace common
