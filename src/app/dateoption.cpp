/*
 * Builds yyyy-MM-dd date options and reads them back, reporting a bad date through the caller's
 * problem text.
 */
#include "app/dateoption.h"

#include <QCommandLineParser>

namespace app {

QCommandLineOption dateOption(const QString &name, const QString &description) {
    return QCommandLineOption(name, description, QStringLiteral("yyyy-MM-dd"));
}

QDate dateIn(const QCommandLineParser &parser, const QString &name, QString *problem) {
    if (!parser.isSet(name))
        return {};
    const QString text = parser.value(name);
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    // Only the first bad date is reported, because a problem already set is kept; `problem` must
    // not be null.
    if (!date.isValid() && problem->isEmpty())
        *problem = QStringLiteral("--%1 的日期无效 (invalid date): %2").arg(name, text);
    return date;
}

} // namespace app
