#pragma once

#include "print/core/template.h"

#include <optional>

namespace print {

// Reads a template file (JSON, usually from the program's resources). Bands and items are
// placed on the page as in a designer; an item belongs to the band its top edge lies in, and an
// item that lies in no band is left out, as it would not print.
//
// The file, all lengths in points from the paper's top-left corner:
//   "variables": {"band2_height": "Qsrf.\"B8\"", "a1_a": ""}   (empty: the window answers)
//   "script": "band2.height:=band2_height;"
//   "pages": [{"name", "orientation": "portrait" | "landscape" (A4), "margins": [l, t, r, b],
//              "visible", "bands": [...], "items": [...]}]
//   band: {"name", "type": "pageHeader" | "pageFooter" | "masterData" | "groupHeader" |
//          "groupFooter" | "masterFooter" | "reportSummary", "top", "height", "visible",
//          "dataset" (master data), "condition" (group header)}
//   item: {"name", "rect": [x, y, width, height], "text" (a string or a list of lines),
//          "font": {"family", "size", "bold"}, "align": "left" | "center" | "right",
//          "valign": "top" | "center" | "bottom", "frame": "all" or a list of sides,
//          "frameWidth", "decimals": 0-4 or "datePicture", "hideZeros", "visible"}
std::optional<ReportTemplate> loadTemplate(const QString &path, QString *error = nullptr);

} // namespace print
