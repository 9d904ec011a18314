#pragma once

#include <QString>
#include <QVariantList>

namespace master {

// The open contracts a chooser lists, as a where clause of `sp2` with its values: all of them,
// or those whose customer name or contract number contains a text (typed % and _ are found as
// characters, not as wildcards).
struct ContractFilter {
    QString where;
    QVariantList binds;
};
ContractFilter openContracts(const QString &search = {});

} // namespace master
