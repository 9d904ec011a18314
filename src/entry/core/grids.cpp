/*
 * Describes how each entry grid shows its table: per column the field, the header, an optional
 * display format and the alignment. Numbers align right and dates centre; text columns give no
 * alignment.
 */
#include "entry/core/grids.h"

#include "common/core/formats.h"
#include "entry/core/chargekind.h"

namespace entry {
namespace {

// Right-aligned and vertically centred, shared by every numeric column.
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

QList<common::GridColumn> movementGrid() {
    return {
        {"datea", QStringLiteral("日期"), QString::fromLatin1(common::format::kDate),
         Qt::AlignCenter},
        {"namea", QStringLiteral("名称"), {}},
        {"a6", QStringLiteral("品名发生量"), QString::fromLatin1(common::format::kPieces), kRight},
        {"a1", QStringLiteral("日发生量"), QString::fromLatin1(common::format::kQuantity4), kRight},
        {"a8", QStringLiteral("报停天数"), QString::fromLatin1(common::format::kDays), kRight}};
}

// Only the reason header comes from the kind, so one grid serves czb1 and czb2. The quantity and
// price formats are the ones ChargeLines::check uses for its empty-box test, so a value the grid
// shows as empty is the kind a save refuses.
QList<common::GridColumn> chargeGrid(const ChargeKind &kind) {
    return {{"khm", QStringLiteral("客户名称"), {}},
            {"numa", QStringLiteral("合同号"), {}},
            {"namea", QStringLiteral("名称"), {}},
            {"a1", kind.reasonCaption, {}},
            {"a2", QStringLiteral("数量"), common::format::kQuantity4, kRight},
            {"a3", QStringLiteral("单价"), common::format::kMoney, kRight},
            {"a4", QStringLiteral("金额"), common::format::kMoney, kRight}};
}

// The payment type lx is centred like the date.
QList<common::GridColumn> paymentGrid() {
    return {{"datea", QStringLiteral("日期"), QString::fromLatin1(common::format::kDate),
             Qt::AlignCenter},
            {"lx", QStringLiteral("交费类型"), {}, Qt::AlignCenter},
            {"a1", QStringLiteral("金额"), common::format::kMoney, kRight}};
}

} // namespace entry
