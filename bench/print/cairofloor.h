#pragma once

#include "print/core/prepared.h"

#include <QByteArray>

// The floor of PDF output: the prepared pages' strings at the same positions, in the same font
// and size, and their frames, drawn through cairo's PDF surface into memory (no wrapping nor
// shrinking: each text is one line placed by its alignment). Returns the file's bytes.
QByteArray cairoPdf(const print::PreparedReport &report);
