/*
 * Reads a JSON template file into a ReportTemplate. templateOf takes the variables and script,
 * then builds each page: its bands first, with their tops on the designer's page, then each item
 * handed to the band its top edge falls in, moved to band-relative coordinates. Unknown band
 * types, rectangles without four numbers and a template without pages throw ReportError, which
 * loadTemplate turns into nullopt with the path in its message, as it does for unreadable files
 * and invalid JSON.
 */
#include "print/core/templateloader.h"

#include "print/core/expression.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>

namespace print {
namespace {

// Where a band lies on the designer's page, to find the items it holds.
struct PlacedBand {
    // The band's top on the designer's page; it serves only to place items and is dropped once the
    // page is built.
    qreal top = 0;
    Band band;
};

BandType bandType(const QString &name) {
    static const QHash<QString, BandType> types{
        {QStringLiteral("pageHeader"), BandType::PageHeader},
        {QStringLiteral("pageFooter"), BandType::PageFooter},
        {QStringLiteral("masterData"), BandType::MasterData},
        {QStringLiteral("groupHeader"), BandType::GroupHeader},
        {QStringLiteral("groupFooter"), BandType::GroupFooter},
        {QStringLiteral("masterFooter"), BandType::MasterFooter},
        {QStringLiteral("reportSummary"), BandType::ReportSummary},
    };
    const auto found = types.constFind(name);
    // The names are case-sensitive, and a band without a type fails here as well.
    if (found == types.constEnd())
        throw ReportError(QStringLiteral("不认识的报表带类型“%1”").arg(name));
    return *found;
}

QRectF rectOf(const QJsonValue &value) {
    const QJsonArray numbers = value.toArray();
    // A missing rect is an empty array and fails too; entries that are not numbers read as 0.
    if (numbers.size() != 4)
        throw ReportError(QStringLiteral("矩形须有四个数:左、上、宽、高"));
    return {numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(),
            numbers[3].toDouble()};
}

int frameOf(const QJsonValue &value) {
    static const QHash<QString, int> sides{{QStringLiteral("all"), AllSides},
                                           {QStringLiteral("left"), LeftSide},
                                           {QStringLiteral("top"), TopSide},
                                           {QStringLiteral("right"), RightSide},
                                           {QStringLiteral("bottom"), BottomSide}};
    // A single name or a list: ["left", "bottom"] gives 1 | 8 = 9; unknown names add no side.
    const QJsonArray names = value.isArray() ? value.toArray() : QJsonArray{value};
    int frame = NoSides;
    for (const QJsonValue &name : names)
        if (!name.toString().isEmpty())
            frame |= sides.value(name.toString(), NoSides);
    return frame;
}

Qt::Alignment alignmentOf(const QJsonObject &object) {
    static const QHash<QString, Qt::Alignment> horizontal{
        {QStringLiteral("left"), Qt::AlignLeft},
        {QStringLiteral("center"), Qt::AlignHCenter},
        {QStringLiteral("right"), Qt::AlignRight}};
    static const QHash<QString, Qt::Alignment> vertical{
        {QStringLiteral("top"), Qt::AlignTop},
        {QStringLiteral("center"), Qt::AlignVCenter},
        {QStringLiteral("bottom"), Qt::AlignBottom}};
    // A missing or unknown value falls back to left and vertical centre, as in the TextStyle
    // default.
    return horizontal.value(object[u"align"].toString(), Qt::AlignLeft) |
           vertical.value(object[u"valign"].toString(), Qt::AlignVCenter);
}

QString textOf(const QJsonValue &value) {
    if (!value.isArray())
        return value.toString();
    QStringList lines;
    for (const QJsonValue &line : value.toArray())
        lines << line.toString();
    return lines.join(u'\n');
}

TextItem itemOf(const QJsonObject &object) {
    TextItem item;
    item.name = object[u"name"].toString();
    item.rect = rectOf(object[u"rect"]);
    item.text = textOf(object[u"text"]);
    item.visible = object[u"visible"].toBool(true);
    const QJsonObject font = object[u"font"].toObject();
    // Missing font keys keep the TextStyle defaults; bold is false unless given.
    item.style.fontFamily = font[u"family"].toString(item.style.fontFamily);
    item.style.fontSize = font[u"size"].toDouble(item.style.fontSize);
    item.style.bold = font[u"bold"].toBool();
    item.style.alignment = alignmentOf(object);
    item.style.frame = frameOf(object[u"frame"]);
    item.style.frameWidth = object[u"frameWidth"].toDouble(item.style.frameWidth);
    if (object.contains(u"decimals")) {
        item.format.kind = DisplayFormat::Kind::Number;
        // decimals wins when both keys are present, and is held within 0 to 4: 6 becomes 4, -1
        // becomes 0.
        item.format.decimals = qBound(0, object[u"decimals"].toInt(), 4);
    } else if (object.contains(u"datePicture")) {
        item.format.kind = DisplayFormat::Kind::Date;
        item.format.datePicture = object[u"datePicture"].toString();
    }
    item.format.hideZeros = object[u"hideZeros"].toBool();
    return item;
}

PlacedBand bandOf(const QJsonObject &object) {
    PlacedBand placed;
    placed.top = object[u"top"].toDouble();
    Band &band = placed.band;
    band.name = object[u"name"].toString();
    band.type = bandType(object[u"type"].toString());
    // Both start from the file; the window or script may change height later, while designHeight
    // keeps the loaded value, which placeItem uses.
    band.height = band.designHeight = object[u"height"].toDouble();
    band.dataset = object[u"dataset"].toString();
    band.condition = object[u"condition"].toString();
    band.visible = object[u"visible"].toBool(true);
    return placed;
}

void placeItem(QList<PlacedBand> &bands, TextItem item) {
    for (PlacedBand &placed : bands) {
        // Bands are tried in file order. With a band at top 100 and height 40, an item at 120
        // lands at 20 in that band; one at 140 is out of it, and if no band takes it, it is
        // dropped.
        const qreal offset = item.rect.top() - placed.top;
        if (offset >= 0 && offset < placed.band.designHeight) {
            item.rect.moveTop(offset);
            placed.band.items << item;
            return;
        }
    }
}

ReportPage pageOf(const QJsonObject &object) {
    ReportPage page;
    page.name = object[u"name"].toString();
    const bool landscape = object[u"orientation"].toString() == u"landscape";
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    // Every page is A4; landscape swaps its width and height.
    page.size = landscape ? a4.transposed() : a4;
    const QJsonArray margins = object[u"margins"].toArray();
    // Missing entries of margins read as 0, since an index past the end of a QJsonArray gives an
    // undefined value.
    page.margins = QMarginsF(margins[0].toDouble(), margins[1].toDouble(), margins[2].toDouble(),
                             margins[3].toDouble());
    page.visible = object[u"visible"].toBool(true);

    QList<PlacedBand> bands;
    for (const QJsonValue &band : object[u"bands"].toArray())
        bands << bandOf(band.toObject());
    // Items are placed only after all bands exist, so their order in the file does not matter.
    for (const QJsonValue &item : object[u"items"].toArray())
        placeItem(bands, itemOf(item.toObject()));
    for (PlacedBand &placed : bands)
        page.bands << std::move(placed.band);
    return page;
}

ReportTemplate templateOf(const QJsonObject &object) {
    ReportTemplate report;
    const QJsonObject variables = object[u"variables"].toObject();
    // An empty expression stays empty, leaving the variable to the window.
    for (auto it = variables.begin(); it != variables.end(); ++it)
        report.variables << Variable{it.key(), it.value().toString()};
    report.script = object[u"script"].toString();
    for (const QJsonValue &page : object[u"pages"].toArray())
        report.pages << pageOf(page.toObject());
    // A file whose top level is not an object or has no pages ends here.
    if (report.pages.isEmpty())
        throw ReportError(QStringLiteral("报表模板没有页"));
    return report;
}

} // namespace

std::optional<ReportTemplate> loadTemplate(const QString &path, QString *error) {
    const auto failed = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("报表模板“%1”:%2").arg(path, why);
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(file.errorString());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A JSON array at the top level parses, gives an empty object below and fails as a template
    // without pages.
    if (document.isNull())
        return failed(parseError.errorString());
    try {
        return templateOf(document.object());
    } catch (const ReportError &e) {
        return failed(e.text());
    }
}

} // namespace print
