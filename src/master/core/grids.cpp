/*
 * Defines the grid columns for the material and contract lists. Each entry maps a stored column to
 * its heading, an optional display format and an alignment, with numbers right-aligned and the
 * contract's flag and dates centred.
 */
#include "master/core/grids.h"

#include "common/core/formats.h"

namespace master {
namespace {

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

QList<common::GridColumn> materialGrid() {
    return {{"namea", QStringLiteral("材料名称"), {}},
            {"dj", QStringLiteral("单价"), common::format::kQuantity4, kRight},
            {"kc", QStringLiteral("库存期初数"), common::format::kMoney, kRight},
            {"numsb", QStringLiteral("小数位数"), {}, kRight}};
}

QList<common::GridColumn> contractGrid() {
    // The date format is converted from Latin-1 once and used for both date columns.
    const QString date = QString::fromLatin1(common::format::kDate);
    return {{"khm", QStringLiteral("客户名称"), {}},
            {"numa", QStringLiteral("合同号"), {}},
            {"jz", QStringLiteral("是否结帐"), {}, Qt::AlignCenter},
            {"begina", QStringLiteral("租赁开始日期"), date, Qt::AlignCenter},
            {"enda", QStringLiteral("租赁结束日期"), date, Qt::AlignCenter}};
}

} // namespace master
