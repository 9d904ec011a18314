#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <variant>

namespace exporting {

// A number with a display picture of its own, for a column whose numbers show with different
// decimals (a printed report's column holds the quantities of several materials and amounts).
struct Figure {
    double value = 0;
    QString picture;

    bool operator==(const Figure &) const = default;
};

// One cell as it goes out: nothing, text, a number (shown with its column's picture), a date or
// a number with its own picture.
using Cell = std::variant<std::monostate, QString, double, QDate, Figure>;

struct SheetColumn {
    QString caption;
    QString picture; // the display picture of common/formats.h the grid shows it with
};

// A table as it goes into a file: captions and pictures by column, then the rows.
struct Sheet {
    QString name; // the worksheet's name
    QList<SheetColumn> columns;
    QList<QList<Cell>> rows;
};

} // namespace exporting
