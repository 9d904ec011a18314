#include "settle/core/statementreport.h"

#include "print/core/companytitles.h"
#include "settle/core/materialdecimals.h"
#include "settle/core/statementfigures.h"
#include "settle/core/worktable.h"
#include "store/database.h"

namespace settle {
namespace {

// What sets the three formats apart besides their templates.
struct Layout {
    QString templatePath;
    bool issuedAndReturned; // 发出数 and 回收数 instead of one signed 日发生量
    bool periodWithRent;    // start, end and days printed only on rows that bear rent
};

const Layout &layoutOf(PrintFormat format) {
    static const Layout layouts[] = {
        {QStringLiteral(":/settle/templates/statement_items.json"), false, false},
        {QStringLiteral(":/settle/templates/statement_running.json"), true, false},
        {QStringLiteral(":/settle/templates/statement_periods.json"), true, true},
    };
    return layouts[int(format)];
}

const QString kIssued = QStringLiteral("a1_a");
const QString kReturned = QStringLiteral("a1_b");
// The first format's date, in the short form: none on opening rows (上期结存) and rows without a
// date. A date rather than its text, so that a sheet of the statement holds it as a date.
const QString kRowDate = QStringLiteral("row_date");

// The decimals a copy of a quantity column prints with (Memo100 … Memo104, Memo200 … Memo404:
// the last digit), or -1 for another item.
int quantityCopy(const QString &name) {
    if (name.size() != 7 || !name.startsWith(QLatin1String("memo"), Qt::CaseInsensitive))
        return -1;
    const QChar column = name[4];
    const QChar zero = name[5];
    const QChar copy = name[6];
    if (column < u'1' || column > u'4' || zero != u'0' || copy < u'0' || copy > u'4')
        return -1;
    return copy.unicode() - u'0';
}

// Each quantity column is printed by five overlaid copies, the copy n with n decimals; a row
// shows the copy of its material's count. Asked for every value of every row, so the items are
// gone through once rather than sought by name.
void showDecimals(print::ReportTemplate &design, int places) {
    for (print::ReportPage &page : design.pages)
        for (print::Band &band : page.bands)
            for (print::TextItem &item : band.items)
                if (const int copy = quantityCopy(item.name); copy >= 0)
                    item.visible = copy == places;
}

void setText(print::ReportTemplate &design, const QString &name, const QString &text) {
    if (print::TextItem *item = design.item(name))
        item->text = text;
}

print::ValueCallback rowValues(const Layout &layout, const MaterialDecimals &decimals) {
    return [layout, decimals](const QString &name, const print::Dataset &row,
                              print::ReportTemplate &design) -> QVariant {
        if (const auto places = decimals.of(row.value(QStringLiteral("numa")).toString()))
            showDecimals(design, *places);
        if (name.compare(kRowDate, Qt::CaseInsensitive) == 0) {
            const QDate date = store::toDate(row.value(QStringLiteral("datea")));
            return date.isValid() ? QVariant(date) : QVariant();
        }
        if (layout.periodWithRent) {
            const bool rent = store::toNumber(row.value(QStringLiteral("a5"))) != 0;
            const auto field = [rent](const char *column) {
                return rent ? QStringLiteral("[Query1.\"%1\"]").arg(QLatin1String(column))
                            : QString();
            };
            setText(design, QStringLiteral("Memo1041"), field("Dbegin"));
            setText(design, QStringLiteral("Memo1042"), field("Dend"));
            setText(design, QStringLiteral("Memo8"), field("A3"));
        }
        const QVariant moved = row.value(QStringLiteral("a1"));
        if (!layout.issuedAndReturned)
            return name.compare(kIssued, Qt::CaseInsensitive) == 0 ? moved : QVariant();
        const double quantity = store::toNumber(moved);
        if (name.compare(kIssued, Qt::CaseInsensitive) == 0 && quantity > 0)
            return quantity;
        if (name.compare(kReturned, Qt::CaseInsensitive) == 0 && quantity < 0)
            return -quantity;
        return {};
    };
}

std::unique_ptr<print::Dataset> oneRow(const QStringList &fields, const QVariantList &values) {
    return std::make_unique<print::RowsDataset>(fields, QList<QVariantList>{values});
}

} // namespace

print::Report statementReport(store::Database &db, const OpenedStatement &statement,
                              std::optional<PrintFormat> format) {
    const PrintSettings settings = readPrintSettings(db);
    const Layout &layout = layoutOf(format.value_or(settings.format));
    const PrintedFigures figures = printedFigures(db, statement);

    print::Report report(layout.templatePath);
    report.setDataset(
        QStringLiteral("Query1"),
        std::make_unique<print::RowsDataset>(workColumns(), workRows(statement.result.rows)));
    report.setDataset(QStringLiteral("czbcx1.Query1"),
                      oneRow({QStringLiteral("khm"), QStringLiteral("numa")},
                             {statement.contract.customer, statement.contract.number}));
    // User-typed texts (the remark, the charge's name) arrive as values, never as template text,
    // so a bracket in them prints as a bracket.
    report.setDataset(
        QStringLiteral("czbcx"),
        oneRow({"period", "deposits", "rentPaid", "repairs", "compensation", "chargeName",
                "chargeAmount", "amountDue", "remark"},
               {figures.period, figures.deposits, figures.rentPaid, figures.repairs,
                figures.compensation, figures.chargeName, figures.chargeAmount,
                figures.amountDue ? QVariant(*figures.amountDue) : QVariant(), figures.remark}));
    report.setDataset(QStringLiteral("Qsrf"), oneRow({QStringLiteral("b3"), QStringLiteral("b8")},
                                                     {settings.footerHeight, settings.rowHeight}));
    print::addCompanyTitles(report, db);

    print::ReportTemplate &design = report.design();
    if (print::Band *summary = design.band(QStringLiteral("bandend")))
        summary->visible = settings.chargesSummary;
    for (const char *footer : {"Memo43", "Memo44", "Memo45"})
        if (print::TextItem *item = design.item(QLatin1String(footer)))
            item->visible = !settings.chargesSummary;
    report.setValueCallback(rowValues(layout, MaterialDecimals(db)));
    return report;
}

} // namespace settle
