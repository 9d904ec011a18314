#include "print/core/preparation.h"

#include "print/core/displayformat.h"
#include "print/core/expression.h"

#include "common/core/clock.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace print {
namespace {

const QString kPage = QStringLiteral("PAGE#");
const QString kTotalPages = QStringLiteral("TOTALPAGES");
const QString kDate = QStringLiteral("DATE");
const QString kCompany = QStringLiteral("dwm.Query1"); // the company's titles and footnotes

// An item's text, parsed once, and whether it belongs to the paper rather than to the data: page
// numbers, the print date and the company's titles and footnotes.
struct ParsedText {
    Text text;
    bool furniture = false;
};

// A running total of one aggregate in one band, fed as data rows are printed.
struct Sum {
    std::shared_ptr<const ExpressionNode> argument;
    double total = 0;
};

class Preparation : private Scope {
  public:
    Preparation(ReportTemplate design, const QHash<QString, Dataset *> &datasets,
                const ValueCallback &callback, int totalPages, bool withTables,
                const PageSink &eachPage)
        : m_design(std::move(design)), m_datasets(datasets), m_callback(callback),
          m_totalPages(totalPages), m_withTables(withTables), m_eachPage(eachPage) {
        // The copy shares its lists with the window's template until written to; detach them
        // now, so pointers into it survive a window that changes items during preparation.
        for (ReportPage &page : m_design.pages)
            for (Band &band : page.bands)
                band.items.detach();
    }

    PreparedReport run() {
        runScript();
        for (ReportPage &page : m_design.pages)
            if (page.visible)
                walkPage(page);
        handOver();
        if (!m_result.pages.isEmpty())
            m_result.title = topmostText(m_result.pages.constFirst());
        return m_result;
    }

  private:
    void runScript() {
        static const QRegularExpression statement(
            QStringLiteral(R"(^\s*(\w+)\s*\.\s*height\s*:=\s*(.+?)\s*$)"),
            QRegularExpression::UseUnicodePropertiesOption);
        for (const QString &line : m_design.script.split(u';', Qt::SkipEmptyParts)) {
            if (line.trimmed().isEmpty())
                continue;
            const auto match = statement.match(line);
            if (!match.hasMatch())
                throw ReportError(QStringLiteral("脚本语句“%1”看不懂").arg(line.trimmed()));
            Band *band = m_design.band(match.captured(1));
            if (!band)
                throw ReportError(QStringLiteral("脚本中没有报表带“%1”").arg(match.captured(1)));
            band->height = expression(match.captured(2)).evaluate(*this).toDouble();
        }
    }

    void walkPage(ReportPage &page) {
        m_page = &page;
        if (m_withTables)
            m_tables = &m_result.tables.emplace_back();
        m_headingsTaken = !m_withTables;
        m_pageHeader = bandOfType(BandType::PageHeader);
        m_pageFooter = bandOfType(BandType::PageFooter);
        collectSums();
        Band *data = bandOfType(BandType::MasterData);
        m_master = data ? dataset(data->dataset) : nullptr;
        if (m_master)
            m_master->seek(0); // the page header of the first page shows the first row
        startPage();
        if (data)
            walkRows(*data);
        printBand(bandOfType(BandType::ReportSummary));
        endPage();
    }

    void walkRows(Band &data) {
        const QList<Band *> headers = bandsOfType(BandType::GroupHeader);
        const QList<Band *> footers = bandsOfType(BandType::GroupFooter);
        // Footers lie in the reverse order of their headers: the innermost group's comes first.
        const auto printFooters = [&](qsizetype fromLevel) {
            for (qsizetype level = headers.size() - 1; level >= fromLevel; --level)
                printBand(footers.value(footers.size() - 1 - level));
        };
        QVariantList keys(headers.size());
        const int rows = m_master->rowCount();
        for (int row = 0; row < rows; ++row) {
            m_master->seek(row);
            m_answers.clear();
            QVariantList current;
            for (Band *header : headers)
                current << expression(header->condition).evaluate(*this);
            qsizetype level = 0;
            while (row > 0 && level < headers.size() && current[level] == keys[level])
                ++level;
            if (row > 0 && level < headers.size()) {
                m_master->seek(row - 1); // a footer shows the last row of its group
                printFooters(level);
                m_master->seek(row);
            }
            for (qsizetype i = level; i < headers.size(); ++i)
                printBand(headers[i]);
            keys = current;
            printBand(&data);
            addRowToSums();
        }
        if (rows > 0) {
            m_master->seek(rows - 1);
            printFooters(0);
        }
        printBand(bandOfType(BandType::MasterFooter));
    }

    // A page handed on is laid out to the end: the next one has begun, or the report has.
    void handOver() {
        if (!m_eachPage || m_result.pages.isEmpty())
            return;
        if (!std::exchange(m_titleTaken, true))
            m_result.title = topmostText(m_result.pages.constFirst());
        m_eachPage(m_result.pages.constFirst());
        m_result.pages.clear();
    }

    void startPage() {
        handOver();
        m_result.pages.append(PreparedPage{m_page->size, {}});
        ++m_pageNumber;
        m_y = m_page->margins.top();
        m_footerTop = m_page->size.height() - m_page->margins.bottom() -
                      (isPrinted(m_pageFooter) ? m_pageFooter->height : 0);
        m_pageHasBands = false;
        if (isPrinted(m_pageHeader)) {
            PreparedRow header;
            emitBand(*m_pageHeader, m_y, m_headingsTaken ? nullptr : &header);
            if (!std::exchange(m_headingsTaken, true))
                m_tables->headings = columnHeadings(header, m_pageHeader->height);
            m_y += m_pageHeader->height;
        }
    }

    void endPage() {
        if (isPrinted(m_pageFooter))
            emitBand(*m_pageFooter, m_footerTop, nullptr);
    }

    void printBand(Band *band) {
        if (!isPrinted(band))
            return;
        if (m_pageHasBands && m_y + band->height > m_footerTop) {
            endPage();
            startPage();
        }
        PreparedRow row{rowKind(band->type), {}};
        if (m_withTables)
            row.cells.reserve(band->items.size());
        emitBand(*band, m_y, m_withTables ? &row : nullptr);
        if (std::any_of(row.cells.cbegin(), row.cells.cend(),
                        [](const PreparedCell &cell) { return !cell.value.isNull(); }))
            m_tables->rows.append(std::move(row));
        m_y += band->height;
        m_pageHasBands = true;
    }

    // Asks the window first, since its answers may change any item of the band for this row.
    // The band's items also go into `row` as values, unless they belong to the paper.
    void emitBand(Band &band, qreal y, PreparedRow *row) {
        m_band = &band;
        m_answers.clear();
        for (const TextItem &item : band.items)
            text(item.text).walk([&](const ExpressionNode &node) {
                if (node.kind == ExpressionNode::Kind::Name)
                    name(node.name);
            });
        for (const TextItem &item : band.items)
            if (item.visible)
                emitItem(band, item, y, row);
        for (Sum &sum : m_sums[&band])
            sum.total = 0;
    }

    void emitItem(const Band &band, const TextItem &item, qreal y, PreparedRow *row) {
        QRectF rect = item.rect.translated(0, y);
        // Cells as deep as the band follow it when the window or the script resizes the band.
        if (qAbs(item.rect.bottom() - band.designHeight) < 0.5)
            rect.setBottom(y + band.height);
        const ParsedText &parsed = this->parsed(item.text);
        const Text &source = parsed.text;
        QVariant value;
        const QString shown = source.render(*this, [&](const QVariant &v) {
            value = v;
            return formatValue(v, item.format);
        });
        if (row && !parsed.furniture) {
            PreparedCell cell{rect.left(), rect.right(), rect.top() - y, rect.bottom() - y, {}, -1};
            cell.value = source.isOneExpression()
                             ? sheetValue(value, item.format, shown, &cell.decimals)
                             : (shown.isEmpty() ? QVariant() : QVariant(shown));
            row->cells.append(std::move(cell));
        }
        if (shown.isEmpty() && item.style.frame == NoSides)
            return;
        m_result.pages.last().texts.append(PreparedText{rect, shown, item.style});
    }

    static bool isFurniture(const Text &text) {
        bool furniture = false;
        text.walk([&](const ExpressionNode &node) {
            if (node.kind == ExpressionNode::Kind::Name)
                furniture = furniture || node.name.compare(kPage, Qt::CaseInsensitive) == 0 ||
                            node.name.compare(kTotalPages, Qt::CaseInsensitive) == 0 ||
                            node.name.compare(kDate, Qt::CaseInsensitive) == 0;
            else if (node.kind == ExpressionNode::Kind::Field)
                furniture = furniture || node.name.compare(kCompany, Qt::CaseInsensitive) == 0;
        });
        return furniture;
    }

    // The text printed highest on a page, the leftmost of its line: a report's title.
    static QString topmostText(const PreparedPage &page) {
        const PreparedText *top = nullptr;
        for (const PreparedText &text : page.texts) {
            if (text.text.trimmed().isEmpty())
                continue;
            const qreal above = top ? top->rect.top() - text.rect.top() : 1;
            if (above > 0.5 || (qAbs(above) <= 0.5 && text.rect.left() < top->rect.left()))
                top = &text;
        }
        return top ? top->text.simplified() : QString();
    }

    static PreparedRow::Kind rowKind(BandType type) {
        switch (type) {
        case BandType::GroupHeader:
            return PreparedRow::Kind::GroupHeader;
        case BandType::GroupFooter:
            return PreparedRow::Kind::GroupFooter;
        case BandType::MasterFooter:
            return PreparedRow::Kind::Footer;
        case BandType::ReportSummary:
            return PreparedRow::Kind::Summary;
        default:
            return PreparedRow::Kind::Data;
        }
    }

    // The column headings of a page header: the texts at its foot, just above the rows, and those
    // stacked right on top of them (a heading over several columns, such as 已交押金 over 银行
    // and 现金); the lines higher up (a period, a settled state) are not headings of columns.
    static QList<PreparedCell> columnHeadings(const PreparedRow &header, qreal height) {
        QList<PreparedCell> headings;
        QList<PreparedCell> rest;
        for (const PreparedCell &cell : header.cells)
            if (!cell.value.isNull())
                rest << cell;
        for (bool found = true; found;) {
            found = false;
            for (qsizetype i = rest.size() - 1; i >= 0; --i) {
                const PreparedCell &cell = rest[i];
                const bool atFoot = qAbs(cell.bottom - height) < 0.5;
                const bool onTop =
                    std::any_of(headings.cbegin(), headings.cend(), [&](const PreparedCell &h) {
                        return qAbs(cell.bottom - h.top) < 0.5 && cell.left < h.right &&
                               h.left < cell.right;
                    });
                if (atFoot || onTop) {
                    headings << rest.takeAt(i);
                    found = true;
                }
            }
        }
        return headings;
    }

    void collectSums() {
        m_sums.clear();
        for (Band &band : m_page->bands)
            for (const TextItem &item : band.items)
                text(item.text).walk([&](const ExpressionNode &node) {
                    if (node.kind == ExpressionNode::Kind::Aggregate)
                        m_sums[&band].insert(node.operands[0]->source, Sum{node.operands[0]});
                });
    }

    void addRowToSums() {
        for (auto &sums : m_sums)
            for (Sum &sum : sums)
                sum.total += print::evaluate(*sum.argument, *this).toDouble();
    }

    Dataset *dataset(const QString &name) const {
        // Every field of every row names its dataset: the few names met are remembered as
        // written, rather than lowered and looked up each time.
        for (const auto &[written, data] : m_datasetsByName)
            if (written == name)
                return data;
        Dataset *data = m_datasets.value(name.toLower());
        if (!data)
            throw ReportError(QStringLiteral("没有数据集“%1”").arg(name));
        m_datasetsByName.append({name, data});
        return data;
    }

    QVariant field(const QString &dataset, const QString &field) override {
        Dataset *data = this->dataset(dataset);
        const int index = data->fieldIndex(field);
        if (index < 0)
            throw ReportError(QStringLiteral("数据集“%1”没有字段“%2”").arg(dataset, field));
        return data->value(index);
    }

    QVariant name(const QString &name) override {
        if (name.compare(kPage, Qt::CaseInsensitive) == 0)
            return m_pageNumber;
        if (name.compare(kTotalPages, Qt::CaseInsensitive) == 0)
            return m_totalPages;
        if (name.compare(kDate, Qt::CaseInsensitive) == 0)
            return common::Clock::today();
        if (const Variable *variable = m_design.variable(name);
            variable && !variable->expression.isEmpty())
            return expression(variable->expression).evaluate(*this);
        const QString key = name.toLower();
        const auto known = m_answers.constFind(key);
        if (known != m_answers.constEnd())
            return *known;
        static const RowsDataset noRows({}, {});
        const Dataset &row = m_master ? *m_master : static_cast<const Dataset &>(noRows);
        const QVariant answer = m_callback ? m_callback(name, row, m_design) : QVariant();
        m_answers.insert(key, answer);
        return answer;
    }

    QVariant aggregate(const QString &function, const ExpressionNode &argument) override {
        Q_UNUSED(function); // sum is the only aggregate
        const auto sums = m_sums.constFind(m_band);
        if (sums != m_sums.constEnd())
            if (const auto sum = sums->constFind(argument.source); sum != sums->constEnd())
                return sum->total;
        throw ReportError(QStringLiteral("汇总“%1”不在模板的文本中").arg(argument.source));
    }

    bool isPrinted(const Band *band) const { return band && band->visible; }

    Band *bandOfType(BandType type) const {
        const QList<Band *> bands = bandsOfType(type);
        return bands.isEmpty() ? nullptr : bands.first();
    }

    QList<Band *> bandsOfType(BandType type) const {
        QList<Band *> bands;
        for (Band &band : m_page->bands)
            if (band.type == type)
                bands << &band;
        return bands;
    }

    const ParsedText &parsed(const QString &source) {
        auto found = m_texts.find(source);
        if (found == m_texts.end()) {
            Text text = Text::parse(source);
            const bool furniture = isFurniture(text);
            found = m_texts.insert(source, ParsedText{std::move(text), furniture});
        }
        return *found;
    }

    const Text &text(const QString &source) { return parsed(source).text; }

    const Expression &expression(const QString &source) {
        auto found = m_expressions.find(source);
        if (found == m_expressions.end())
            found = m_expressions.insert(source, Expression::parse(source));
        return *found;
    }

    ReportTemplate m_design;
    const QHash<QString, Dataset *> &m_datasets;
    mutable QList<std::pair<QString, Dataset *>> m_datasetsByName;
    const ValueCallback &m_callback;
    const int m_totalPages;
    const bool m_withTables;
    const PageSink &m_eachPage;
    bool m_titleTaken = false; // the first page handed on named the title

    PreparedReport m_result;
    ReportPage *m_page = nullptr;
    Band *m_pageHeader = nullptr;
    Band *m_pageFooter = nullptr;
    Dataset *m_master = nullptr;
    const Band *m_band = nullptr; // the band being printed, whose sums aggregates read
    int m_pageNumber = 0;
    qreal m_y = 0;
    qreal m_footerTop = 0;
    bool m_pageHasBands = false;
    PreparedTable *m_tables = nullptr; // the current report page's, when tables are kept
    bool m_headingsTaken = false;      // the current report page's column headings are known

    QHash<QString, QVariant> m_answers; // the window's answers for the band being printed
    QHash<const Band *, QHash<QString, Sum>> m_sums;
    QHash<QString, ParsedText> m_texts;
    QHash<QString, Expression> m_expressions;
};

} // namespace

PreparedReport preparePages(ReportTemplate design, const QHash<QString, Dataset *> &datasets,
                            const ValueCallback &callback, int totalPages, bool withTables,
                            const PageSink &eachPage) {
    return Preparation(std::move(design), datasets, callback, totalPages, withTables, eachPage)
        .run();
}

bool showsPageCount(const ReportTemplate &design) {
    for (const ReportPage &page : design.pages)
        for (const Band &band : page.bands)
            for (const TextItem &item : band.items)
                if (item.text.contains(kTotalPages, Qt::CaseInsensitive))
                    return true;
    return false;
}

} // namespace print
