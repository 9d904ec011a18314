/*
 * Implements the InputMethods seam with the ibus command. names runs `ibus list-engine` and parses
 * the output with ibusEngines; switchTo runs `ibus engine` with the chosen name. Both look the
 * program up on the PATH on every call and do nothing when it is missing.
 */
#include "shell/platform/ibusinputmethods.h"

#include <QProcess>
#include <QStandardPaths>

namespace shell::platform {
namespace {

QString ibusProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("ibus"));
}

} // namespace

QStringList ibusEngines(const QString &listing) {
    // Engines are indented lines "name - long name" under "language: ..." headings.
    QStringList names;
    for (const QString &line : listing.split(QLatin1Char('\n'))) {
        // Unindented lines are the language headings and are skipped.
        if (line.isEmpty() || !line.at(0).isSpace())
            continue;
        // For example, "  pinyin - Pinyin" gives "pinyin". A line without " - " keeps its whole
        // trimmed text.
        const QString name = line.section(QStringLiteral(" - "), 0, 0).trimmed();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("xkb:")))
            names << name;
    }
    return names;
}

QStringList IbusInputMethods::names() {
    const QString program = ibusProgram();
    if (program.isEmpty())
        return {};
    QProcess ibus;
    ibus.start(program, {QStringLiteral("list-engine")});
    // An ibus that hangs is killed after five seconds and waited for before returning no names.
    if (!ibus.waitForFinished(5000)) {
        ibus.kill();
        ibus.waitForFinished();
        return {};
    }
    if (ibus.exitStatus() != QProcess::NormalExit || ibus.exitCode() != 0)
        return {};
    return ibusEngines(QString::fromUtf8(ibus.readAllStandardOutput()));
}

void IbusInputMethods::switchTo(const QString &name) {
    const QString program = ibusProgram();
    if (!program.isEmpty())
        QProcess::startDetached(program, {QStringLiteral("engine"), name});
}

} // namespace shell::platform
