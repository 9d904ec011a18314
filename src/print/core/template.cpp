/*
 * Finds a template's pages, bands, items and variables by name, ignoring letter case. Each search
 * walks the lists in order and returns a pointer into them, so on duplicate names the first wins,
 * and the pointer holds only while those lists are not changed.
 */
#include "print/core/template.h"

namespace print {
namespace {

bool sameName(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

ReportPage *ReportTemplate::page(const QString &name) {
    for (ReportPage &page : pages)
        if (sameName(page.name, name))
            return &page;
    return nullptr;
}

Band *ReportTemplate::band(const QString &name) {
    for (ReportPage &page : pages)
        for (Band &band : page.bands)
            if (sameName(band.name, name))
                return &band;
    return nullptr;
}

// Items are searched across every page and band; for example, two items named "total" in different
// bands resolve to the one in the earlier band.
TextItem *ReportTemplate::item(const QString &name) {
    for (ReportPage &page : pages)
        for (Band &band : page.bands)
            for (TextItem &item : band.items)
                if (sameName(item.name, name))
                    return &item;
    return nullptr;
}

const Variable *ReportTemplate::variable(const QString &name) const {
    for (const Variable &variable : variables)
        if (sameName(variable.name, name))
            return &variable;
    return nullptr;
}

} // namespace print
