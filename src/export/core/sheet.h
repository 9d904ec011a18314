#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <variant>

namespace exporting {

// One cell as it goes out: nothing, text, a number or a date.
using Cell = std::variant<std::monostate, QString, double, QDate>;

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
