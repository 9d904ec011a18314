/*
 * Builds each of the two PaymentKind values once, as a function-local static, so every caller
 * shares one instance; each kind's table name doubles as its title column.
 */
#include "entry/core/paymentkind.h"

namespace entry {

const PaymentKind &PaymentKind::deposits() {
    static const PaymentKind kind{QStringLiteral("sp3"), QStringLiteral("租赁押金数据输入系统"),
                                  QStringLiteral("押金"), QStringLiteral("sp3")};
    return kind;
}

const PaymentKind &PaymentKind::rent() {
    static const PaymentKind kind{QStringLiteral("sp4"), QStringLiteral("租金数据输入系统"),
                                  QStringLiteral("租金"), QStringLiteral("sp4")};
    return kind;
}

} // namespace entry
