/*
 * Chooses the suffix and the writer for each FileKind; both writers end in saveFile.
 */
#include "common/sheets/sheetfile.h"

#include "common/sheets/csvfile.h"
#include "common/sheets/savefile.h"
#include "common/sheets/xlsxfile.h"

namespace exporting {

QString suffixOf(FileKind kind) {
    return kind == FileKind::Excel ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
}

QString writeSheet(const Sheet &sheet, const QString &path, FileKind kind) {
    if (kind == FileKind::Csv)
        return saveFile(path, csvBytes(sheet));
    QString error;
    const std::optional<QByteArray> workbook = xlsxBytes(sheet, &error);
    // When the workbook cannot be built, no file is touched, and the build error goes into the
    // not-saved message.
    return workbook ? saveFile(path, *workbook) : notSavedText(path, error);
}

} // namespace exporting
