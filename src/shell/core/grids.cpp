/*
 * Lists name and right; the password column is left out.
 */
#include "shell/core/grids.h"

namespace shell {

QList<common::GridColumn> accountGrid() {
    return {{"namea", QStringLiteral("姓名"), {}}, {"popedoma", QStringLiteral("权限"), {}}};
}

} // namespace shell
