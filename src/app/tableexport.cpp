/*
 * Exports any stored table by name. takes and usage read the list of tables from store::schema,
 * and accept keeps the one table name. sheet passes that name to exporting::tableSheet, together
 * with the columns of the grid that shows the table. tableGrid maps each known table name to its
 * grid and returns an empty list for every other name.
 */
#include "app/tableexport.h"

#include "common/sheets/tablesheet.h"
#include "entry/core/chargekind.h"
#include "entry/core/grids.h"
#include "master/core/grids.h"
#include "settle/core/catalogue.h"
#include "settle/core/grids.h"
#include "shell/core/grids.h"
#include "store/schema.h"

#include <algorithm>

namespace app {
namespace {

// The shown columns of a summary's grid, titled by the store's catalogue.
QList<common::GridColumn> summaryGridOf(store::Database &db, settle::SummaryKind kind) {
    // The summary columns are derived from the catalogue's material names, so the grid follows the
    // current catalogue.
    QList<settle::SummaryColumn> columns = settle::summaryColumns(kind, settle::catalogueNames(db));
    // Hidden columns are removed before the grid is built, so only the shown columns are exported.
    columns.removeIf([](const settle::SummaryColumn &column) { return !column.shown; });
    return settle::summaryGrid(columns);
}

// The grid that shows the table in the windows: the maintenance or entry window of a master or
// transaction table, the statement and summary grids of the work tables. None for the settings.
QList<common::GridColumn> tableGrid(store::Database &db, const QString &table) {
    // Names are compared exactly. sp3 and sp4 share the payment grid, and czbtem and czbtem1 share
    // the statement grid.
    if (table == u"sp1")
        return master::materialGrid();
    if (table == u"sp2")
        return master::contractGrid();
    if (table == u"czb")
        return entry::movementGrid();
    if (table == u"czb1")
        return entry::chargeGrid(entry::ChargeKind::repair());
    if (table == u"czb2")
        return entry::chargeGrid(entry::ChargeKind::compensation());
    if (table == u"sp3" || table == u"sp4")
        return entry::paymentGrid();
    if (table == u"czbtem" || table == u"czbtem1")
        return settle::statementGrid();
    if (table == u"czbhz")
        return summaryGridOf(db, settle::SummaryKind::Distribution);
    if (table == u"czbhz1")
        return summaryGridOf(db, settle::SummaryKind::Fees);
    if (table == u"sbpass")
        return shell::accountGrid();
    // Any table not named above gets an empty grid, which is passed to tableSheet unchanged.
    return {};
}

} // namespace

QString TableExport::usage() const {
    QStringList names;
    for (const store::Table &table : store::schema::tables())
        names << table.name;
    return QStringLiteral("表名 / a stored table: ") + names.join(u'|');
}

bool TableExport::takes(const QString &what) const {
    const QList<store::Table> &tables = store::schema::tables();
    // Only an exact match with a schema table name is accepted.
    return std::any_of(tables.cbegin(), tables.cend(),
                       [&what](const store::Table &table) { return table.name == what; });
}

QString TableExport::accept(const QStringList &words, const QCommandLineParser &) {
    // words[0] is the table name itself, so nothing may follow it.
    if (words.size() != 1)
        return QStringLiteral("表名之后不带参数 (a table takes no further words)");
    m_table = words.constFirst();
    return {};
}

std::optional<exporting::Sheet> TableExport::sheet(store::Database &db, QString *) {
    // This source never writes a refusal; whatever tableSheet returns is the result.
    return exporting::tableSheet(db, m_table, tableGrid(db, m_table));
}

} // namespace app
