/*
 * Reads the company's title map once and sets its trimmed a1 value as the report's author.
 */
#include "print/core/companytitles.h"

#include "common/core/settings.h"
#include "print/core/report.h"

namespace print {

void addCompanyTitles(Report &report, store::Database &db) {
    const QVariantMap titles = common::companyTitles(db);
    report.setAuthor(titles.value(QStringLiteral("a1")).toString().trimmed());
    // A QVariantMap yields keys() and values() in the same key order, so each field of the one row
    // lines up with its value.
    report.setDataset(
        QStringLiteral("dwm.Query1"),
        std::make_unique<RowsDataset>(titles.keys(), QList<QVariantList>{titles.values()}));
}

} // namespace print
