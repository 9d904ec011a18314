#include "print/printsequence.h"

#include "print/previewwindow.h"
#include "print/printing.h"

#include "common/busycursor.h"
#include "common/guarded.h"
#include "common/messages.h"
#include "common/modal.h"

#include <QWidget>
#include <optional>

namespace print {
namespace {

// Keeps the window's grid still while the report walks the rows it shows.
class DetachedGrid {
  public:
    explicit DetachedGrid(QWidget *grid) : m_grid(grid) {
        if (m_grid)
            m_grid->setUpdatesEnabled(false);
    }
    ~DetachedGrid() {
        if (m_grid)
            m_grid->setUpdatesEnabled(true);
    }
    DetachedGrid(const DetachedGrid &) = delete;
    DetachedGrid &operator=(const DetachedGrid &) = delete;

  private:
    QWidget *m_grid;
};

} // namespace

bool runPrintSequence(Report &report, const PrintRequest &request) {
    // A template that walks no rows (or could not be read) goes on to preparation, which
    // prints it once or says what is wrong with it.
    const Dataset *rows = report.masterDataset();
    if (rows && rows->rowCount() == 0) {
        common::Messages::current().remind(request.noDataMessage);
        return false;
    }
    DetachedGrid detached(request.grid);
    QString error;
    // A long statement takes a while to lay out before its preview shows.
    const auto prepared = common::whileBusy(request.window, [&] { return report.prepare(&error); });
    if (!prepared) {
        common::Messages::current().error(QStringLiteral("报表无法生成:") + error);
        return false;
    }
    PreviewWindow preview(request.window);
    preview.setReport(*prepared);
    if (havePrinter())
        printWithDialog(
            *prepared, 1, [&preview] { common::runModal(preview); }, request.window);
    else
        common::runModal(preview);
    return true;
}

bool runPrintSequence(const std::function<Report()> &build, const PrintRequest &request) {
    std::optional<Report> report;
    if (!common::guarded(request.preparing, [&] {
            common::whileBusy(request.window, [&] { report.emplace(build()); });
        }))
        return false;
    return runPrintSequence(*report, request);
}

} // namespace print
