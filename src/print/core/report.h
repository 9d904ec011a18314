#pragma once

#include "print/core/dataset.h"
#include "print/core/prepared.h"
#include "print/core/template.h"

#include <functional>
#include <memory>
#include <optional>

namespace print {

// Asked for every variable the report cannot resolve itself, once per printed band, with the
// walked dataset on the row being printed. The window may change texts and visibility in
// `report` (the copy being prepared) for that row; an invalid value prints as nothing.
using ValueCallback =
    std::function<QVariant(const QString &name, const Dataset &row, ReportTemplate &report)>;

// Takes the pages of a report one at a time, as each is laid out.
using PageSink = std::function<void(const PreparedPage &page)>;

// A template with the datasets and the value callback of the window that prints it.
class Report {
  public:
    explicit Report(ReportTemplate design);
    // Loads a template file; a file that cannot be read makes prepare() fail with the reason.
    explicit Report(const QString &templatePath);

    // The template as the window adjusts it before preparing: texts, visibility, band heights.
    ReportTemplate &design() { return m_design; }

    // Datasets are named as the template's expressions name them: "Query1", "dwm.Query1".
    void setDataset(const QString &name, std::unique_ptr<Dataset> dataset);
    void setValueCallback(ValueCallback callback) { m_callback = std::move(callback); }
    // The company the report is printed for, which a PDF file names as its author.
    void setAuthor(const QString &author) { m_author = author; }

    // The dataset the first visible report page walks; nullptr when it walks none.
    Dataset *masterDataset() const;

    // Builds the pages, twice when a text shows the page count; nullopt and the reason on failure.
    std::optional<PreparedReport> prepare(QString *error = nullptr);
    // The same pages handed to `eachPage` one at a time and not kept, so that a long report
    // drawn straight onto a file takes the memory of one page; the report returned holds its
    // title and author, without pages or tables.
    std::optional<PreparedReport> prepare(const PageSink &eachPage, QString *error = nullptr);

  private:
    std::optional<PreparedReport> prepared(const PageSink &eachPage, QString *error);

    ReportTemplate m_design;
    QString m_loadError;
    std::map<QString, std::unique_ptr<Dataset>> m_datasets; // by lower-case name
    ValueCallback m_callback;
    QString m_author;
};

} // namespace print
