#pragma once

#include <QString>

namespace entry {

// What tells the deposit screen from the rent-payment screen; everything else the two share.
struct PaymentKind {
    QString table;         // sp3 or sp4, also the objectName of the screen
    QString caption;       // caption and header of the screen
    QString amountCaption; // label of the amount box
    QString titleColumn;   // the column of `dwm` holding the printed title

    static const PaymentKind &deposits();
    static const PaymentKind &rent();
};

} // namespace entry
