#pragma once

#include <QString>
#include <QVariantList>

namespace entry {

// Which rows of a table a screen lists: a where clause with its values.
struct Selection {
    QString where;
    QVariantList binds;
};

} // namespace entry
