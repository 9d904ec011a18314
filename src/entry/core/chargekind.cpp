/*
 * Provides the two charge kinds as function-local statics: each is built once, on its first call,
 * and the reference returned stays valid for the rest of the program, so ChargeLines and the
 * window can keep it as a reference.
 */
#include "entry/core/chargekind.h"

namespace entry {

const ChargeKind &ChargeKind::repair() {
    // The values follow ChargeKind's field order, from table to title column; repair proposes an
    // empty QString as its reason, so a new repair line starts with an empty reason box.
    static const ChargeKind kind{QStringLiteral("czb1"),
                                 QStringLiteral("czb1lr1"),
                                 QStringLiteral("请选择需要录入维修费数据的客户名称"),
                                 QStringLiteral("请选择需要录入维修费数据的客户名称"),
                                 QStringLiteral("czb1lr"),
                                 QStringLiteral("租赁材料维修费结算单"),
                                 QStringLiteral("维修原因"),
                                 QString(),
                                 QStringLiteral("A4")};
    return kind;
}

const ChargeKind &ChargeKind::compensation() {
    static const ChargeKind kind{QStringLiteral("czb2"),
                                 QStringLiteral("czb2lr1"),
                                 QStringLiteral("请选择需要录入维修费数据的客户"),
                                 QStringLiteral("请选择需要录入报废赔偿费数据的客户"),
                                 QStringLiteral("czb2lr"),
                                 QStringLiteral("租赁材料报废赔偿结算单"),
                                 QStringLiteral("赔偿原因"),
                                 QStringLiteral("赔偿费"),
                                 QStringLiteral("A5")};
    return kind;
}

} // namespace entry
