/*
 * Writes a Sheet to a file as CSV or as an Excel workbook, picking the encoder by FileKind. A
 * workbook that cannot be built yields the notSavedText message.
 */
#include "export/core/sheetfile.h"

#include "export/core/csvfile.h"
#include "export/core/savefile.h"
#include "export/core/xlsxfile.h"

namespace exporting {

// Any kind other than Excel gets the CSV suffix.
QString suffixOf(FileKind kind) {
    return kind == FileKind::Excel ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
}

QString writeSheet(const Sheet &sheet, const QString &path, FileKind kind) {
    if (kind == FileKind::Csv)
        return saveFile(path, csvBytes(sheet));
    QString error;
    const std::optional<QByteArray> workbook = xlsxBytes(sheet, &error);
    return workbook ? saveFile(path, *workbook) : notSavedText(path, error);
}

} // namespace exporting
