#pragma once

#include "print/pagepainter.h"
#include "print/previewview.h"
#include "print/previewwindow.h"

#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>

// The report a preview window shows, written as a PDF file and read back by poppler
// (`pdftotext -layout`), as a reader of the printed paper would see it. Setting RENTAL_SHOTS to
// a folder keeps the PDF there under `name`, to look at.
inline QString printedText(QDialog &window, const QString &name) {
    const auto &report = static_cast<print::PreviewWindow &>(window).view()->report();
    QTemporaryDir dir;
    const QString folder = qEnvironmentVariable("RENTAL_SHOTS", dir.path());
    const QString path = QDir(folder).filePath(name);
    const QString failure = print::writePdf(report, path);
    if (!failure.isEmpty())
        qFatal("could not write %s: %s", qPrintable(path), qPrintable(failure));
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        qFatal("pdftotext (poppler-utils) could not read %s", qPrintable(path));
    return QString::fromUtf8(reader.readAllStandardOutput());
}
