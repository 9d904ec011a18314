#pragma once

// What a printed summary says besides its lines, as the window's controls stand when it is
// printed (not necessarily as they stood for the run).

#include "settle/core/summary.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

namespace settle {

struct SummaryHeadings {
    QHash<QString, QString> texts; // by the template's item name
    // The distribution summary continues its material columns on a second report page, printed
    // only for a catalogue of more than six materials.
    bool continuationPrinted = false;
};

// The settled state, the cut-off date, the material choice of the fee summary and the
// distribution summary's material headings (Memo101..Memo115, empty beyond the catalogue).
SummaryHeadings summaryHeadings(SummaryKind kind, const QStringList &catalogue, const QDate &cutOff,
                                const MaterialChoice &material);

// "截止日期:2024年1月5日": the numbers without leading zeros.
QString cutOffText(const QDate &cutOff);

} // namespace settle
