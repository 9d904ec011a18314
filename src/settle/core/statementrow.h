#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace settle {

inline const QString kOpeningName = QStringLiteral("上期结存");

enum class RowKind {
    Movement, // one movement of the contract
    Closing,  // a material's last interval, up to the cut-off date
    Opening,  // the balance a date-range statement carries into its period
};

// One row of a settlement statement; each field is the work-table column named beside it.
// Fields that a row may leave empty (and the grid and print show empty) are optional.
struct StatementRow {
    RowKind kind = RowKind::Movement;
    QString material;                // numa: the material the row belongs to
    QString name;                    // namea: the material, or 上期结存 on an opening row
    QString customer;                // khm
    QDate date;                      // datea
    QDate begin;                     // Dbegin: first day of the row's interval
    QDate end;                       // Dend: last day of the row's interval
    std::optional<double> quantity;  // a1: quantity moved
    double balance = 0;              // a2: quantity held
    double days = 0;                 // a3: chargeable days
    double price = 0;                // a4: unit price, 0 where a zero rent blanks it
    double rent = 0;                 // a5: rent of the row, 2 decimals, never negative
    std::optional<double> items;     // a6: item-count quantity moved
    double itemBalance = 0;          // a7: item-count quantity held
    std::optional<double> stopDays;  // a8: days without rent
    std::optional<double> dailyRent; // a9: balance × price
    double runningRent = 0;          // a10: the material's rent so far, this row included

    // The movement's own unit price, kept where `price` is blanked; a date-range statement
    // charges its rows with it.
    double rate = 0;
};

} // namespace settle
