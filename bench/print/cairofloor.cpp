/*
 * Draws a prepared report as a PDF through cairo into memory. A stream callback appends every
 * chunk cairo writes to a QByteArray, and each page's surface is sized to its prepared page. Each
 * text box then gets its frame strokes and, if it has text, a single line placed by its alignment
 * and centred vertically. The font face is selected again only when family, size or boldness
 * differs from the last text drawn. The bytes are complete only once the surface is finished, so
 * it is finished before they are returned.
 */
#include "cairofloor.h"

#include <cairo-pdf.h>
#include <cairo.h>

namespace {

constexpr double kPadding = 3; // points between a frame and its text, as the page painter has

// Cairo's write callback: closure is the QByteArray passed to cairo_pdf_surface_create_for_stream,
// each chunk is appended, and success is always reported so output never stops.
cairo_status_t append(void *closure, const unsigned char *data, unsigned int length) {
    static_cast<QByteArray *>(closure)->append(reinterpret_cast<const char *>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Strokes only the sides named in the style's frame flags, all as one path with a single stroke;
// with NoSides it returns before touching the line width.
void frame(cairo_t *cr, const print::PreparedText &box) {
    if (box.style.frame == print::NoSides)
        return;
    const QRectF &r = box.rect;
    cairo_set_line_width(cr, box.style.frameWidth);
    const auto line = [cr](QPointF from, QPointF to) {
        cairo_move_to(cr, from.x(), from.y());
        cairo_line_to(cr, to.x(), to.y());
    };
    if (box.style.frame & print::LeftSide)
        line(r.topLeft(), r.bottomLeft());
    if (box.style.frame & print::TopSide)
        line(r.topLeft(), r.topRight());
    if (box.style.frame & print::RightSide)
        line(r.topRight(), r.bottomRight());
    if (box.style.frame & print::BottomSide)
        line(r.bottomLeft(), r.bottomRight());
    cairo_stroke(cr);
}

} // namespace

QByteArray cairoPdf(const print::PreparedReport &report) {
    QByteArray pdf;
    // With no pages, value(0) yields a default page size; this size only creates the surface,
    // since every page sets its own size below.
    const QSizeF first = report.pages.value(0).size;
    cairo_surface_t *surface =
        cairo_pdf_surface_create_for_stream(append, &pdf, first.width(), first.height());
    cairo_t *cr = cairo_create(surface);
    // Square caps extend each side by half the line width, so two sides meeting at a corner fill
    // it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    print::TextStyle font; // the face last chosen
    bool chosen = false;
    for (const print::PreparedPage &page : report.pages) {
        cairo_pdf_surface_set_size(surface, page.size.width(), page.size.height());
        for (const print::PreparedText &box : page.texts) {
            frame(cr, box);
            if (box.text.isEmpty())
                continue;
            // chosen forces the first selection, since the default-constructed style could match
            // the first box's face.
            if (!chosen || font.fontFamily != box.style.fontFamily ||
                font.fontSize != box.style.fontSize || font.bold != box.style.bold) {
                font = box.style;
                chosen = true;
                cairo_select_font_face(
                    cr, font.fontFamily.toUtf8().constData(), CAIRO_FONT_SLANT_NORMAL,
                    font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
                cairo_set_font_size(cr, font.fontSize);
            }
            const QByteArray text = box.text.toUtf8();
            cairo_text_extents_t extents;
            cairo_text_extents(cr, text.constData(), &extents);
            cairo_font_extents_t metrics;
            cairo_font_extents(cr, &metrics);
            // Padding narrows the box only horizontally: for a box from x 100 to 200 aligned
            // right, the text ends at 197.
            const QRectF area = box.rect.adjusted(kPadding, 0, -kPadding, 0);
            double x = area.left();
            if (box.style.alignment & Qt::AlignRight)
                x = area.right() - extents.x_advance;
            else if (box.style.alignment & Qt::AlignHCenter)
                x = area.center().x() - extents.x_advance / 2;
            // The glyphs span from the baseline minus the ascent to the baseline plus the descent,
            // so this baseline centres them: a centre of 50, an ascent of 10 and a descent of 3
            // give 53.5.
            const double y = area.center().y() + (metrics.ascent - metrics.descent) / 2;
            cairo_move_to(cr, x, y);
            cairo_show_text(cr, text.constData());
        }
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing flushes the last output through append into pdf; only afterwards is the surface
    // destroyed.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return pdf;
}
