#pragma once

#include "print/core/prepared.h"

#include <QMarginsF>

namespace print {

struct DisplayFormat {
    enum class Kind { Text, Number, Date };
    Kind kind = Kind::Text;
    int decimals = 0;    // numbers: fixed count of decimals, no digit grouping
    QString datePicture; // dates, e.g. "yyyy'年'mm'月'dd'日'"
    bool hideZeros = false;
};

// A named text item; its rectangle is relative to the top-left of its band.
struct TextItem {
    QString name;
    QRectF rect;
    QString text; // words mixed with bracketed expressions
    TextStyle style;
    DisplayFormat format;
    bool visible = true;
};

enum class BandType {
    PageHeader,
    PageFooter,
    MasterData,
    GroupHeader,
    GroupFooter,
    MasterFooter,
    ReportSummary
};

struct Band {
    QString name;
    BandType type = BandType::MasterData;
    qreal height = 0;       // set by the window or the template's script before preparing
    qreal designHeight = 0; // items reaching this depth stretch with the band
    QString dataset;        // master data: the dataset it walks
    QString condition;      // group header: a new group starts when its value changes
    bool visible = true;
    QList<TextItem> items;
};

// One report page of the template; repeated over as many paper pages as the data needs.
struct ReportPage {
    QString name;
    QSizeF size; // points
    QMarginsF margins;
    bool visible = true;
    QList<Band> bands; // top to bottom
};

// A report variable: bound to an expression, or left empty to be answered by the window.
struct Variable {
    QString name;
    QString expression;
};

struct ReportTemplate {
    QList<ReportPage> pages;
    QList<Variable> variables;
    QString script; // statements such as "band2.height:=band2_height;"

    // Objects are found by name regardless of letter case; nullptr when there is none.
    ReportPage *page(const QString &name);
    Band *band(const QString &name);
    TextItem *item(const QString &name);
    const Variable *variable(const QString &name) const;
};

} // namespace print
