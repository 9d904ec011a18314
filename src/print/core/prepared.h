#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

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

// What preparation yields and what the preview, the printer and PDF output draw.
struct PreparedReport {
    QList<PreparedPage> pages;

    bool operator==(const PreparedReport &) const = default;
};

} // namespace print
