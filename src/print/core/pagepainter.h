#pragma once

#include "print/core/prepared.h"
#include "print/core/report.h"

#include <QPageLayout>

class QPagedPaintDevice;
class QPainter;

namespace print {

// The one drawing of a prepared page, used by the preview, the printer and PDF output. The page's
// top-left corner goes to the painter's origin; one point of the page becomes `scale` pixels
// of the painter's device.
void paintPage(QPainter &painter, const PreparedPage &page, qreal scale);

// Writes the whole report as a PDF file titled with the report's title and naming its author,
// whole or not at all; an empty text on success, else the reason.
QString writePdf(const PreparedReport &report, const QString &path);
// The same for a report not yet prepared: each page is drawn as soon as it is laid out and then
// let go, so a report of any length takes the memory of one page and of the file.
QString writePdf(Report &report, const QString &path);

// Draws the given pages (indices from 0) one after another onto a paged device (a PDF writer, a
// printer), each page laid out as it was prepared, portrait or landscape; the painter is active
// on the device and its first page is already laid out as the first page drawn.
void paintPages(QPainter &painter, QPagedPaintDevice &device, const PreparedReport &report,
                const QList<int> &pages);

// The paper of a prepared page: a landscape page is named as such, so a printer picks the usual
// paper turned sideways.
QPageLayout pageLayoutOf(const PreparedPage &page);

} // namespace print
