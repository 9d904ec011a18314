/*
 * Describes how the settlement windows show their work tables. statementGrid returns a fixed list
 * that gives each stored statement field a Chinese title, a display format and an alignment.
 * summaryGrid derives one grid column per summary column and picks its format and alignment from
 * whether that column holds a number.
 */
#include "settle/core/grids.h"

#include "common/core/formats.h"

namespace settle {

QList<common::GridColumn> statementGrid() {
    using namespace common::format;
    constexpr Qt::Alignment centre = Qt::AlignCenter;
    constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Field names and formats are plain ASCII and are read as Latin-1, while titles are Chinese
    // and must be decoded as UTF-8.
    const auto column = [](const char *field, const char *title, const char *format,
                           Qt::Alignment alignment) {
        return common::GridColumn{QLatin1String(field), QString::fromUtf8(title),
                                  QString::fromLatin1(format), alignment};
    };
    return {
        column("datea", "日期", kDate, centre),       column("namea", "名称", "", left),
        column("a1", "日发生量", kQuantity4, right),  column("a2", "结余量", kQuantity4, right),
        column("a3", "天数", kDays, right),           column("A8", "报停天数", kDays, right),
        column("a4", "单价", kQuantity4, right),      column("a5", "金额", kMoney, right),
        column("a10", "累计租金", kMoney, right),     column("Dbegin", "起租日期", kDate, centre),
        column("Dend", "截止日期", kDate, centre),    column("A9", "日租金", kMoney, right),
        column("A6", "品名日发生量", kPieces, right), column("A7", "品名结余量", kPieces, right)};
}

QList<common::GridColumn> summaryGrid(const QList<SummaryColumn> &columns) {
    QList<common::GridColumn> grid;
    // A number column gets the money format and right alignment; any other column gets no format
    // and left alignment.
    for (const SummaryColumn &column : columns)
        grid.append(
            {column.field, column.title,
             column.number ? QString::fromLatin1(common::format::kMoney) : QString(),
             column.number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter});
    return grid;
}

} // namespace settle
