#include "print/core/pagepainter.h"

#include "common/sheets/savefile.h"
#include "print/core/documentinfo.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <numeric>

namespace print {
namespace {

constexpr qreal kPadding = 3; // points between a frame and its text

void paintFrame(QPainter &painter, const PreparedText &box) {
    if (box.style.frame == NoSides)
        return;
    QPen pen(Qt::black, box.style.frameWidth);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    const QRectF &r = box.rect;
    if (box.style.frame & LeftSide)
        painter.drawLine(r.topLeft(), r.bottomLeft());
    if (box.style.frame & TopSide)
        painter.drawLine(r.topLeft(), r.topRight());
    if (box.style.frame & RightSide)
        painter.drawLine(r.topRight(), r.bottomRight());
    if (box.style.frame & BottomSide)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
}

// Page painting runs on devices of any resolution under a scaling transform; a font's point size
// is taken against the device's resolution, so it is given in page units instead.
QFont fontFor(const TextStyle &style, const QPainter &painter) {
    QFont font(style.fontFamily);
    font.setPointSizeF(style.fontSize * 72.0 / painter.device()->logicalDpiY());
    font.setBold(style.bold);
    return font;
}

bool fits(const QRectF &needed, const QRectF &area) {
    // A hair of tolerance: measuring and drawing may round differently.
    return needed.width() <= area.width() + 0.01 && needed.height() <= area.height() + 0.01;
}

// A text that does not fit its box is drawn smaller until it does: a printed number never loses
// a digit, a long name never runs into its neighbour. Shrinking stops at a size still legible
// under a magnifier; a text that even then does not fit is drawn beyond its box rather than cut.
void paintText(QPainter &painter, const PreparedText &box) {
    constexpr qreal kSmallest = 0.25; // of the designed size
    const QRectF area = box.rect.adjusted(kPadding, 0, -kPadding, 0);
    const int flags = int(box.style.alignment) | Qt::TextWordWrap;
    QFont font = fontFor(box.style, painter);
    const qreal designed = font.pointSizeF();
    painter.setFont(font);
    QRectF needed = painter.boundingRect(area, flags, box.text);
    while (!fits(needed, area) && font.pointSizeF() > designed * kSmallest) {
        const qreal factor =
            std::min(area.width() / needed.width(), area.height() / needed.height());
        font.setPointSizeF(
            std::max(font.pointSizeF() * std::min(factor, 0.97), designed * kSmallest));
        painter.setFont(font);
        needed = painter.boundingRect(area, flags, box.text);
    }
    painter.drawText(area, flags | (fits(needed, area) ? 0 : int(Qt::TextDontClip)), box.text);
}

} // namespace

QPageLayout pageLayoutOf(const PreparedPage &page) {
    const bool landscape = page.size.width() > page.size.height();
    return QPageLayout(QPageSize(landscape ? page.size.transposed() : page.size, QPageSize::Point),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

void paintPage(QPainter &painter, const PreparedPage &page, qreal scale) {
    painter.save();
    painter.scale(scale, scale);
    for (const PreparedText &box : page.texts) {
        paintFrame(painter, box);
        if (box.text.isEmpty())
            continue;
        painter.setPen(Qt::black);
        paintText(painter, box);
    }
    painter.restore();
}

void paintPages(QPainter &painter, QPagedPaintDevice &device, const PreparedReport &report,
                const QList<int> &pages) {
    const qreal scale = device.logicalDpiY() / 72.0;
    bool first = true;
    for (int index : pages) {
        const PreparedPage &page = report.pages[index];
        if (!first) {
            device.setPageLayout(pageLayoutOf(page));
            device.newPage();
        }
        first = false;
        paintPage(painter, page, scale);
    }
}

QString writePdf(const PreparedReport &report, const QString &path) {
    if (report.pages.isEmpty())
        return QStringLiteral("报表没有页");
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("rental"));
        writer.setTitle(report.title);
        writer.setPageLayout(pageLayoutOf(report.pages.first()));
        QPainter painter;
        if (!painter.begin(&writer))
            return exporting::notSavedText(path, QStringLiteral("PDF 无法生成"));
        QList<int> all(report.pages.size());
        std::iota(all.begin(), all.end(), 0);
        paintPages(painter, writer, report, all);
        painter.end();
    }
    return exporting::saveFile(path, withDocumentInfo(pdf.data(), report.title, report.author));
}

} // namespace print
