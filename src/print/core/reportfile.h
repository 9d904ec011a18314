#pragma once

#include "print/core/prepared.h"

#include <optional>

namespace print {

// Prepared reports saved from the preview window and opened again later, in the program's own
// format. Both return the reason of a failure in `error`.
bool saveReport(const PreparedReport &report, const QString &path, QString *error);
std::optional<PreparedReport> loadReport(const QString &path, QString *error);

} // namespace print
