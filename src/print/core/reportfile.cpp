/*
 * Saves a prepared report to a binary file and reads it back with QDataStream: a magic number and
 * a format version, then pages, tables, title and author. Each prepared struct is streamed field
 * by field by a matching pair of operators, and a reader must take the fields in exactly the order
 * the writer put them. Saving goes through QSaveFile, so the file on disk changes only when the
 * whole report was written. Loading accepts version 2 and the older pages-only version 1, whose
 * tables, title and author stay empty.
 */
#include "print/core/reportfile.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace print {
namespace {

constexpr quint32 kMagic = 0x52505254; // "RPRT"
// Version 2 adds the report as tables, its title and its author, so that a report opened again
// is saved as a sheet or a PDF file as it was first; a version 1 file still opens, without them.
constexpr quint16 kVersion = 2;
// Files of this version hold the pages and nothing after them.
constexpr quint16 kPagesOnly = 1;

} // namespace

// In the namespace of the types, where the list streaming operators look for them.
static QDataStream &operator<<(QDataStream &out, const TextStyle &style) {
    // Alignment is stored as a plain int and turned back into flags on reading.
    return out << style.fontFamily << style.fontSize << style.bold << int(style.alignment)
               << style.frame << style.frameWidth;
}

static QDataStream &operator>>(QDataStream &in, TextStyle &style) {
    int alignment = 0;
    in >> style.fontFamily >> style.fontSize >> style.bold >> alignment >> style.frame >>
        style.frameWidth;
    style.alignment = Qt::Alignment(alignment);
    return in;
}

static QDataStream &operator<<(QDataStream &out, const PreparedText &box) {
    return out << box.rect << box.text << box.style;
}

static QDataStream &operator>>(QDataStream &in, PreparedText &box) {
    return in >> box.rect >> box.text >> box.style;
}

static QDataStream &operator<<(QDataStream &out, const PreparedPage &page) {
    return out << page.size << page.texts;
}

static QDataStream &operator>>(QDataStream &in, PreparedPage &page) {
    return in >> page.size >> page.texts;
}

static QDataStream &operator<<(QDataStream &out, const PreparedCell &cell) {
    // The field order here and in operator>> must stay the same; a change makes older files read
    // wrongly unless the version changes too.
    return out << cell.left << cell.right << cell.top << cell.bottom << cell.value << cell.decimals;
}

static QDataStream &operator>>(QDataStream &in, PreparedCell &cell) {
    return in >> cell.left >> cell.right >> cell.top >> cell.bottom >> cell.value >> cell.decimals;
}

static QDataStream &operator<<(QDataStream &out, const PreparedRow &row) {
    return out << int(row.kind) << row.cells;
}

static QDataStream &operator>>(QDataStream &in, PreparedRow &row) {
    int kind = 0;
    in >> kind >> row.cells;
    // The kind is stored as its int value; a stored value outside the enum is cast without a
    // check.
    row.kind = PreparedRow::Kind(kind);
    return in;
}

static QDataStream &operator<<(QDataStream &out, const PreparedTable &table) {
    return out << table.headings << table.rows;
}

static QDataStream &operator>>(QDataStream &in, PreparedTable &table) {
    return in >> table.headings >> table.rows;
}

bool saveReport(const PreparedReport &report, const QString &path, QString *error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QDataStream out(&file);
        // The stream version is fixed, and loadReport sets the same one, so numbers and QVariants
        // keep one encoding whatever Qt version runs.
        out.setVersion(QDataStream::Qt_6_4);
        out << kMagic << kVersion << report.pages << report.tables << report.title << report.author;
        // Only a successful commit replaces the file at path; a failed open, write or commit
        // leaves it as it was and falls through to the error.
        if (file.commit())
            return true;
    }
    *error = QStringLiteral("无法保存报表文件“%1”:%2").arg(path, file.errorString());
    return false;
}

std::optional<PreparedReport> loadReport(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("无法打开报表文件“%1”:%2").arg(path, file.errorString());
        return std::nullopt;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint16 version = 0;
    PreparedReport report;
    in >> magic >> version;
    // For example, version 1 reads pages only, version 2 reads everything, and any other version
    // or magic number is refused.
    const bool known = magic == kMagic && (version == kVersion || version == kPagesOnly);
    if (known)
        in >> report.pages;
    if (known && version == kVersion)
        in >> report.tables >> report.title >> report.author;
    // A short or damaged file leaves the stream in an error state after reading, so it is refused
    // as well, with the same message as an unknown file.
    if (!known || in.status() != QDataStream::Ok) {
        *error = QStringLiteral("“%1”不是本程序保存的报表文件").arg(path);
        return std::nullopt;
    }
    return report;
}

} // namespace print
