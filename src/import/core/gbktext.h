#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace importer {

// The text that GBK bytes spell, or nothing when they are not GBK: a byte that begins no
// character, a character cut off (at the end of a field), or a pair the code page lacks.
// Throws Refusal when this build cannot convert GBK at all.
std::optional<QString> decodeGbk(QByteArrayView bytes);

} // namespace importer
