#pragma once

#include <QString>

namespace entry {

// What tells the repair-fee statements from the scrap-compensation statements; everything
// else the two share.
struct ChargeKind {
    QString table;          // czb1 or czb2
    QString chooserName;    // objectName of the contract chooser
    QString chooserCaption; // its caption
    QString chooserHeader;  // its header
    QString screenName;     // objectName of the statement screen
    QString screenCaption;  // its caption and header
    QString reasonCaption;  // label of the reason, title of its grid and printed column
    QString proposedReason; // the reason a new line starts with
    QString titleColumn;    // the column of `dwm` holding the printed title

    static const ChargeKind &repair();
    static const ChargeKind &compensation();
};

} // namespace entry
