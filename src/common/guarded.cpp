/*
 * Shows a store failure in the current error box, naming the action.
 */
#include "common/guarded.h"

#include "common/core/storeerror.h"

namespace common {

void showStoreError(const QString &doing, const store::Error &error) {
    Messages::current().error(storeErrorText(doing, error));
}

} // namespace common
