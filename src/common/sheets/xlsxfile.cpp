/*
 * Builds an .xlsx file with libxlsxwriter inside a temporary folder and returns its bytes.
 * Workbook owns the library handle and closes it on every way out, Formats keeps one format object
 * per Excel format string, and writeCell writes one cell according to its variant type. xlsxBytes
 * goes column by column: first the data rows while it measures widths, then the caption in row 0,
 * then the column width. The first error stops all further writing, and the file is read back only
 * after the workbook has been closed.
 */
#include "common/sheets/xlsxfile.h"

#include "common/core/formats.h"
#include "common/core/textwidth.h"
#include "common/sheets/cells.h"
#include "common/sheets/excelformat.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <xlsxwriter.h>

namespace exporting {
namespace {

// Excel's limits: the name of a worksheet, the characters of a cell.
constexpr int kSheetNameLength = 31;
// Longer text is cut to this many UTF-16 units before it is written.
constexpr int kCellLength = 32767;
// Column widths in characters of Excel's default font: room for a short caption at least, and
// no column wider than a screen.
constexpr int kMinWidth = 6;
constexpr int kMaxWidth = 80;

// Drops the characters Excel forbids, strips leading and trailing apostrophes one at a time, cuts
// the name to 31 characters and trims it: "a/b'" becomes "ab", and a name left empty becomes
// "Sheet1".
QString sheetName(const QString &name) {
    QString result;
    for (const QChar c : name)
        if (!QStringLiteral("[]:*?/\\").contains(c))
            result += c;
    while (result.startsWith(u'\'') || result.endsWith(u'\''))
        result = result.startsWith(u'\'') ? result.mid(1) : result.chopped(1);
    result = result.left(kSheetNameLength).trimmed();
    return result.isEmpty() ? QStringLiteral("Sheet1") : result;
}

// Closes the workbook on every way out; closing is what writes the file.
class Workbook {
  public:
    // The folder path is kept as a member because the options point into its bytes for the
    // library's temporary files.
    Workbook(const QString &path, const QString &tempDir) : m_tempDir(QFile::encodeName(tempDir)) {
        lxw_workbook_options options{LXW_FALSE, m_tempDir.data(), LXW_FALSE};
        // A null handle means the workbook could not be created, which xlsxBytes checks through
        // get().
        m_book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    }
    ~Workbook() {
        // The destructor closes the workbook on early returns; close() clears the handle so it is
        // never closed twice.
        if (m_book)
            workbook_close(m_book);
    }
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    lxw_workbook *get() const { return m_book; }
    // Returns the library's status from writing the file, which the destructor would drop.
    lxw_error close() {
        const lxw_error result = workbook_close(m_book);
        m_book = nullptr;
        return result;
    }

  private:
    QByteArray m_tempDir;
    lxw_workbook *m_book = nullptr;
};

// One format per number format, made on first use.
class Formats {
  public:
    explicit Formats(lxw_workbook *book) : m_book(book) {}
    // An empty string stands for Excel's General and gives no format (nullptr); equal strings
    // share one cached format in the workbook.
    lxw_format *of(const QString &excelFormat) {
        if (excelFormat.isEmpty())
            return nullptr;
        if (lxw_format *known = m_formats.value(excelFormat))
            return known;
        lxw_format *format = workbook_add_format(m_book);
        format_set_num_format(format, excelFormat.toUtf8().constData());
        m_formats.insert(excelFormat, format);
        return format;
    }

  private:
    lxw_workbook *m_book;
    QHash<QString, lxw_format *> m_formats;
};

// A number as the column shows it: rounded to the picture's decimals, so the cell, a sum over
// the column and the grid's text agree.
double storedNumber(double number, const QString &picture) {
    // Dates and columns without a picture keep the full value; any other column stores what
    // shownNumber gives for its picture, the number the grid shows.
    return picture.isEmpty() || picture == QLatin1String(common::format::kDate)
               ? number
               : common::shownNumber(number, picture);
}

lxw_error writeCell(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column, const Cell &cell,
                    const QString &picture, lxw_format *numberFormat, lxw_format *dateFormat,
                    Formats &formats) {
    // A Figure takes its format from its own picture, not from the column's.
    if (const auto *figure = std::get_if<Figure>(&cell))
        return worksheet_write_number(sheet, row, column,
                                      storedNumber(figure->value, figure->picture),
                                      formats.of(excelFormat(figure->picture)));
    // Text is written without a format, cut to Excel's cell limit.
    if (const auto *text = std::get_if<QString>(&cell))
        return worksheet_write_string(sheet, row, column,
                                      text->left(kCellLength).toUtf8().constData(), nullptr);
    if (const auto *number = std::get_if<double>(&cell))
        return worksheet_write_number(sheet, row, column, storedNumber(*number, picture),
                                      numberFormat);
    if (const auto *date = std::get_if<QDate>(&cell)) {
        if (date->year() < 1900) // before Excel's first day: kept as its text
            return worksheet_write_string(sheet, row, column,
                                          shownText(cell, {}).toUtf8().constData(), nullptr);
        // Only the date part is set, so the time is midnight.
        lxw_datetime when{date->year(), date->month(), date->day(), 0, 0, 0.0};
        return worksheet_write_datetime(sheet, row, column, &when, dateFormat);
    }
    // An empty cell writes nothing and leaves the Excel cell blank.
    return LXW_NO_ERROR;
}

// Wraps the library's own error text in the Chinese failure message.
QString failure(lxw_error error) {
    return QStringLiteral("Excel 文件生成失败:%1").arg(QString::fromUtf8(lxw_strerror(error)));
}

} // namespace

std::optional<QByteArray> xlsxBytes(const Sheet &sheet, QString *error) {
    // The folder and the file written in it are removed when temp leaves scope, which happens
    // after the bytes are read.
    QTemporaryDir temp;
    if (!temp.isValid()) {
        *error = QStringLiteral("无法建立临时文件夹:%1").arg(temp.errorString());
        return std::nullopt;
    }
    const QString path = temp.filePath(QStringLiteral("sheet.xlsx"));
    {
        // The inner scope makes the Workbook destructor run before the file is opened for reading.
        Workbook book(path, temp.path());
        if (!book.get()) {
            *error = QStringLiteral("Excel 文件生成失败");
            return std::nullopt;
        }
        lxw_worksheet *worksheet =
            workbook_add_worksheet(book.get(), sheetName(sheet.name).toUtf8().constData());
        if (!worksheet) {
            *error = QStringLiteral("Excel 文件生成失败:工作表名称“%1”不可用").arg(sheet.name);
            return std::nullopt;
        }
        Formats formats(book.get());
        // The header format is bold and centred; the date format is made once and shared by every
        // date cell.
        lxw_format *header = workbook_add_format(book.get());
        format_set_bold(header);
        format_set_align(header, LXW_ALIGN_CENTER);
        lxw_format *dateFormat =
            formats.of(excelFormat(QString::fromLatin1(common::format::kDate)));

        lxw_error result = LXW_NO_ERROR;
        // Any non-zero lxw_error ends both loops, so nothing is written after the first failure.
        for (qsizetype c = 0; c < sheet.columns.size() && !result; ++c) {
            const SheetColumn &column = sheet.columns[c];
            // Width starts from the caption's GBK byte width, where a Chinese character counts 2.
            int width = common::gbkByteWidth(column.caption);
            lxw_format *numberFormat = formats.of(excelFormat(column.picture));
            for (qsizetype r = 0; r < sheet.rows.size() && !result; ++r) {
                // value(c) gives an empty cell where a row has fewer cells than there are columns.
                const Cell cell = sheet.rows[r].value(c);
                width = std::max(width, common::gbkByteWidth(shownText(cell, column.picture)));
                // Data rows start at row 1; row 0 takes the caption, which is written after the
                // column's cells.
                result = writeCell(worksheet, lxw_row_t(r + 1), lxw_col_t(c), cell, column.picture,
                                   numberFormat, dateFormat, formats);
            }
            if (!result)
                result = worksheet_write_string(worksheet, 0, lxw_col_t(c),
                                                column.caption.toUtf8().constData(), header);
            if (!result)
                result = worksheet_set_column(worksheet, lxw_col_t(c), lxw_col_t(c),
                                              std::clamp(width + 2, kMinWidth, kMaxWidth), nullptr);
        }
        // Freezing one row keeps the header visible while scrolling.
        worksheet_freeze_panes(worksheet, 1, 0);
        // close() runs only when every write succeeded; otherwise the destructor closes the
        // workbook and its status is dropped.
        if (!result)
            result = book.close();
        if (result) {
            *error = failure(result);
            return std::nullopt;
        }
    }
    // The file exists complete only now that the workbook has been closed at the end of the scope
    // above.
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Excel 文件生成失败:%1").arg(written.errorString());
        return std::nullopt;
    }
    return written.readAll();
}

} // namespace exporting
