#pragma once

#include "template.h"

#include <optional>

namespace print {

// Reads a template file (JSON, usually from the program's resources). Bands and items are
// placed on the page as in a designer; an item belongs to the band its top edge lies in, and an
// item that lies in no band is left out, as it would not print.
std::optional<ReportTemplate> loadTemplate(const QString &path, QString *error = nullptr);

} // namespace print
