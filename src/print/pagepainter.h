#pragma once

#include "print/prepared.h"

class QPainter;
class QPrinter;

namespace print {

// The one drawing of a prepared page, used by the preview, the printer and PDF output. The page's
// top-left corner goes to the painter's origin; one point of the page becomes `scale` pixels
// of the painter's device.
void paintPage(QPainter &painter, const PreparedPage &page, qreal scale);

// Writes the whole report as a PDF file; an empty text on success, else the reason.
QString writePdf(const PreparedReport &report, const QString &path);

// Draws the given pages (indices from 0) one after another onto a printer set up by the caller.
void printPages(QPrinter &printer, const PreparedReport &report, const QList<int> &pages);

} // namespace print
