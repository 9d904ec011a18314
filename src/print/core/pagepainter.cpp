#include "print/core/pagepainter.h"

#include "common/sheets/savefile.h"
#include "print/core/documentinfo.h"

#include <QBuffer>
#include <QMap>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <optional>

namespace print {
namespace {

constexpr qreal kPadding = 3; // points between a frame and its text

// The sides of a box's frame as lines, gathered by pen width: a page's frames are drawn a width
// at a time rather than a line at a time.
void addFrame(QMap<qreal, QList<QLineF>> &lines, const PreparedText &box) {
    if (box.style.frame == NoSides)
        return;
    QList<QLineF> &sides = lines[box.style.frameWidth];
    const QRectF &r = box.rect;
    if (box.style.frame & LeftSide)
        sides.append(QLineF(r.topLeft(), r.bottomLeft()));
    if (box.style.frame & TopSide)
        sides.append(QLineF(r.topLeft(), r.topRight()));
    if (box.style.frame & RightSide)
        sides.append(QLineF(r.topRight(), r.bottomRight()));
    if (box.style.frame & BottomSide)
        sides.append(QLineF(r.bottomLeft(), r.bottomRight()));
}

void paintFrames(QPainter &painter, const QMap<qreal, QList<QLineF>> &lines) {
    for (auto width = lines.cbegin(); width != lines.cend(); ++width) {
        QPen pen(Qt::black, width.key());
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLines(width.value());
    }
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

// Whether a text of one line plainly fits its area in the painter's font, measured without
// laying it out: most cells of a table do, and are drawn at once.
bool plainlyFits(const QPainter &painter, const QString &text, const QRectF &area) {
    if (text.contains(u'\n'))
        return false;
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Half a point to spare: a text that nearly fills its cell is measured as drawn.
    return metrics.height() <= area.height() &&
           metrics.horizontalAdvance(text) <= area.width() - 0.5;
}

// A text that does not fit its box is drawn smaller until it does: a printed number never loses
// a digit, a long name never runs into its neighbour. Shrinking stops at a size still legible
// under a magnifier; a text that even then does not fit is drawn beyond its box rather than cut.
// The painter holds the style's font; true when it was left smaller.
bool paintText(QPainter &painter, const PreparedText &box) {
    constexpr qreal kSmallest = 0.25; // of the designed size
    const QRectF area = box.rect.adjusted(kPadding, 0, -kPadding, 0);
    const int flags = int(box.style.alignment) | Qt::TextWordWrap;
    if (plainlyFits(painter, box.text, area)) {
        painter.drawText(area, flags, box.text);
        return false;
    }
    QFont font = painter.font();
    const qreal designed = font.pointSizeF();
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
    return font.pointSizeF() != designed;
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
    QMap<qreal, QList<QLineF>> frames;
    for (const PreparedText &box : page.texts)
        addFrame(frames, box);
    paintFrames(painter, frames);
    painter.setPen(Qt::black);
    // The font is made anew only where the style changes, or after a text drawn smaller.
    const TextStyle *fontStyle = nullptr;
    for (const PreparedText &box : page.texts) {
        if (box.text.isEmpty())
            continue;
        if (!fontStyle || fontStyle->fontFamily != box.style.fontFamily ||
            fontStyle->fontSize != box.style.fontSize || fontStyle->bold != box.style.bold) {
            painter.setFont(fontFor(box.style, painter));
            fontStyle = &box.style;
        }
        if (paintText(painter, box))
            fontStyle = nullptr;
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

namespace {

// A PDF file drawn page after page into memory, then saved whole.
class PdfPages {
  public:
    PdfPages() { m_pdf.open(QIODevice::WriteOnly); }

    // False when the writer cannot draw.
    bool add(const PreparedPage &page) {
        if (!m_writer) {
            m_writer.emplace(&m_pdf);
            m_writer->setResolution(300);
            m_writer->setCreator(QStringLiteral("rental"));
            m_writer->setPageLayout(pageLayoutOf(page));
            if (!m_painter.begin(&*m_writer))
                return false;
        } else {
            m_writer->setPageLayout(pageLayoutOf(page));
            m_writer->newPage();
        }
        paintPage(m_painter, page, m_writer->logicalDpiY() / 72.0);
        return true;
    }

    // Saves the file titled and naming the author; an empty text on success, else the reason.
    QString save(const QString &path, const QString &title, const QString &author) {
        if (!m_writer)
            return QStringLiteral("报表没有页");
        if (!m_painter.isActive())
            return exporting::notSavedText(path, QStringLiteral("PDF 无法生成"));
        m_painter.end();
        m_writer.reset();
        return exporting::saveFile(path, withDocumentInfo(m_pdf.data(), title, author));
    }

  private:
    QBuffer m_pdf;
    std::optional<QPdfWriter> m_writer;
    QPainter m_painter;
};

} // namespace

QString writePdf(const PreparedReport &report, const QString &path) {
    PdfPages pdf;
    for (const PreparedPage &page : report.pages)
        if (!pdf.add(page))
            break;
    return pdf.save(path, report.title, report.author);
}

QString writePdf(Report &report, const QString &path) {
    PdfPages pdf;
    bool drawing = true;
    QString error;
    const auto prepared = report.prepare(
        [&](const PreparedPage &page) { drawing = drawing && pdf.add(page); }, &error);
    if (!prepared)
        return error;
    return pdf.save(path, prepared->title, prepared->author);
}

} // namespace print
