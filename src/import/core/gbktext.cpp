#include "import/core/gbktext.h"

#include "import/core/refusal.h"

#include <QStringDecoder>

namespace importer {
namespace {

// GBK's own byte structure: one byte below 0x80, or a lead byte 0x81 to 0xFE followed by a
// second byte 0x40 to 0xFE other than 0x7F. The decoder alone takes Windows' extras (0x80 as
// the euro sign, 0xFF) and lone bytes without a word.
bool wellFormed(QByteArrayView bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80)
            continue;
        if (byte == 0x80 || byte == 0xFF || i + 1 == bytes.size())
            return false;
        const auto second = static_cast<unsigned char>(bytes[++i]);
        if (second < 0x40 || second == 0x7F || second == 0xFF)
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> decodeGbk(QByteArrayView bytes) {
    if (!wellFormed(bytes))
        return std::nullopt;
    QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        throw Refusal(QStringLiteral("本程序所用的 Qt 不能转换 GBK 文字"));
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return text;
}

} // namespace importer
