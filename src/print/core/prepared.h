#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>

namespace print {

// Chinese glyphs that stay extractable as text in PDF files.
inline constexpr const char *kDefaultFontFamily = "WenQuanYi Micro Hei";

// Sides of a text box's frame, combined as flags.
enum FrameSide {
    NoSides = 0,
    LeftSide = 1,
    TopSide = 2,
    RightSide = 4,
    BottomSide = 8,
    AllSides = LeftSide | TopSide | RightSide | BottomSide
};

// How a text box looks; shared by the template's items and the prepared boxes.
struct TextStyle {
    QString fontFamily = QString::fromUtf8(kDefaultFontFamily);
    qreal fontSize = 10; // points
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int frame = NoSides;
    qreal frameWidth = 0.5; // points

    bool operator==(const TextStyle &) const = default;
};

// A finished text box on a page; coordinates in points from the paper's top-left corner.
struct PreparedText {
    QRectF rect;
    QString text;
    TextStyle style;

    bool operator==(const PreparedText &) const = default;
};

struct PreparedPage {
    QSizeF size; // points
    QList<PreparedText> texts;

    bool operator==(const PreparedPage &) const = default;
};

// One printed item as a value rather than a drawing, so that a report can be written as a sheet.
// An item that shows one expression keeps its value's type: a number rounded to the decimals it
// prints with (null where a hidden zero prints nothing), a date; any other item holds the text it
// prints, null when it prints nothing.
struct PreparedCell {
    qreal left = 0; // points from the paper's left edge
    qreal right = 0;
    qreal top = 0; // points from its band's top
    qreal bottom = 0;
    QVariant value;
    int decimals = -1; // a number's printed decimals; -1 for a number printed as it is

    bool operator==(const PreparedCell &) const = default;
};

// A band as printed: its items left to right.
struct PreparedRow {
    enum class Kind { Data, GroupHeader, GroupFooter, Footer, Summary };
    Kind kind = Kind::Data;
    QList<PreparedCell> cells;

    bool operator==(const PreparedRow &) const = default;
};

// One report page of the template as the rows of its bands, laid out as they were printed: the
// column headings of its page header (its words, without the title, dates or page numbers), then
// a row per band printed between header and footer. Page numbers, the print date and the
// company's titles and footnotes are left out: they belong to the paper, not to the data.
struct PreparedTable {
    QList<PreparedCell> headings;
    QList<PreparedRow> rows;

    bool operator==(const PreparedTable &) const = default;
};

// What preparation yields: the pages the preview, the printer and PDF output draw, and the same
// report as tables (one per report page of the template) for writing it as a sheet.
struct PreparedReport {
    QList<PreparedPage> pages;
    QList<PreparedTable> tables{};
    QString title{};  // the topmost text of the first page: the report's printed title
    QString author{}; // the company the report is printed for; empty when it names none

    bool operator==(const PreparedReport &) const = default;
};

} // namespace print
