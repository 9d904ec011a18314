#include "common/sheets/excelformat.h"

#include "common/core/formats.h"

#include <QStringList>

namespace exporting {
namespace {

// A section of the program's picture in Excel's words: digit placeholders and the point stay,
// the minus stays, any other character is shown literally.
QString excelSection(const QString &section) {
    QString result;
    for (const QChar c : section) {
        if (c == u'#' || c == u'0' || c == u'.' || c == u'-')
            result += c;
        else
            result += u'\\' + QString(c);
    }
    return result;
}

} // namespace

QString excelFormat(const QString &picture) {
    if (picture.isEmpty())
        return {};
    if (picture == QLatin1String(common::format::kDate))
        return QStringLiteral("yyyy-mm-dd");
    // The program's sections: positive; negative (empty or missing: a minus before the positive
    // one); zero (missing: the positive one). Excel leaves an empty section empty, so each is
    // written out in full.
    const QStringList sections = picture.split(u';');
    const QString positive = sections.at(0);
    const QString negative = sections.value(1).isEmpty() ? u'-' + positive : sections.at(1);
    const QString zero = common::formatNumber(0.0, picture).isEmpty()
                             ? QString()
                             : excelSection(sections.size() >= 3 ? sections.at(2) : positive);
    return excelSection(positive) + u';' + excelSection(negative) + u';' + zero;
}

} // namespace exporting
