/*
 * Binds a report template to the datasets it walks, the window's value callback and an author, and
 * turns them into a PreparedReport by calling preparePages. Datasets are owned here in a map keyed
 * by lower-case name and passed to preparation as plain pointers. A template that failed to load
 * is kept only as its error, which every later prepare returns. When a text shows the page count,
 * a first pass only counts the pages and a second one prints with that total.
 */
#include "print/core/report.h"

#include "print/core/expression.h"
#include "print/core/preparation.h"
#include "print/core/templateloader.h"

namespace print {

Report::Report(ReportTemplate design) : m_design(std::move(design)) {}

Report::Report(const QString &templatePath) {
    // On failure the design stays empty and the reason waits in m_loadError, so prepared() fails
    // before laying anything out.
    if (auto loaded = loadTemplate(templatePath, &m_loadError))
        m_design = std::move(*loaded);
}

void Report::setDataset(const QString &name, std::unique_ptr<Dataset> dataset) {
    // Lower-casing lets a band's dataset name match whatever its case; a later dataset under the
    // same name replaces the earlier one.
    m_datasets[name.toLower()] = std::move(dataset);
}

Dataset *Report::masterDataset() const {
    for (const ReportPage &page : m_design.pages) {
        if (!page.visible)
            continue;
        for (const Band &band : page.bands) {
            if (band.type != BandType::MasterData)
                continue;
            const auto found = m_datasets.find(band.dataset.toLower());
            return found == m_datasets.end() ? nullptr : found->second.get();
        }
        // Only the first visible page decides: without a master-data band it yields nullptr even
        // when a later page has one.
        return nullptr;
    }
    return nullptr;
}

std::optional<PreparedReport> Report::prepare(QString *error) {
    return prepared({}, error);
}

std::optional<PreparedReport> Report::prepare(const PageSink &eachPage, QString *error) {
    return prepared(eachPage, error);
}

std::optional<PreparedReport> Report::prepared(const PageSink &eachPage, QString *error) {
    if (!m_loadError.isEmpty()) {
        if (error)
            *error = m_loadError;
        return std::nullopt;
    }
    QHash<QString, Dataset *> datasets;
    for (const auto &[name, dataset] : m_datasets)
        datasets.insert(name, dataset.get());
    // Tables are kept only when pages are kept; a sink gets pages without tables.
    const bool kept = !eachPage;
    try {
        if (!showsPageCount(m_design)) {
            PreparedReport pages = preparePages(m_design, datasets, m_callback, 0, kept, eachPage);
            pages.author = m_author;
            return pages;
        }
        // The first pass only counts the pages.
        int count = 0;
        preparePages(m_design, datasets, m_callback, 0, false,
                     [&count](const PreparedPage &) { ++count; });
        PreparedReport pages = preparePages(m_design, datasets, m_callback, count, kept, eachPage);
        pages.author = m_author;
        return pages;
    } catch (const ReportError &e) {
        if (error)
            *error = e.text();
        return std::nullopt;
    }
}

} // namespace print
