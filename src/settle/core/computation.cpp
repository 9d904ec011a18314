/*
 * Sends the movements to the look-ahead builder or, for both look-back methods, to the other
 * builder; no movements gives no rows.
 */
#include "settle/core/computation.h"

#include "settle/core/methodrows.h"

namespace settle {

QList<StatementRow> computeStatement(const QList<Movement> &movements, const Options &options) {
    if (movements.isEmpty())
        return {};
    return options.method == Method::LookAhead ? lookAheadStatement(movements, options)
                                               : lookBackStatement(movements, options);
}

} // namespace settle
