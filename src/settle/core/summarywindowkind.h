#pragma once

// What tells the distribution summary window from the fee summary window; everything else the
// two share.

#include "settle/core/summary.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace settle {

// A column of a summary's result grid.
struct SummaryColumn {
    QString field;
    QString title;
    bool number = true;       // two decimals, a zero shown empty
    bool shown = true;        // a material column beyond the catalogue is hidden
    bool highlighted = false; // the first twelve material titles stand out
};

struct SummaryWindowKind {
    SummaryKind kind;
    QString name;          // objectName of the window: czbhz or czbhz1
    QString caption;       // the window's caption
    QString customerLabel; // objectName of the label 单位名称: before the current line's customer
    QString rowHeightColumn; // the srf column of the printed row height: b9 or b10
    QString templatePath;    // the printed summary
    QString noLines;         // the message when there is nothing to print

    static const SummaryWindowKind &distribution();
    static const SummaryWindowKind &fees();
};

// The result grid's columns in order. The distribution summary titles its material columns
// a1..a15 by the catalogue's materials in order and hides those beyond the catalogue.
QList<SummaryColumn> summaryColumns(SummaryKind kind, const QStringList &catalogue);

} // namespace settle
