/*
 * Reads a Paradox data file through pxlib into a ParadoxTable: field names decoded from GBK, then
 * each record split into its fields by their declared lengths and turned into typed ParadoxValue
 * items. Document owns the open FILE and the pxlib document for one read, and it collects pxlib's
 * first error message, which the refusals quote. readParadoxTable checks the file's type and size
 * before reading any record. Each failure throws a Refusal naming the file.
 */
#include "import/core/paradoxtable.h"

#include "import/core/gbktext.h"
#include "import/core/refusal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

extern "C" {
#include <paradox.h>
}

namespace importer {
namespace {

// Paradox counts a date's days from 1 January of the year 1 as day 1.
constexpr qint64 kJulianDayBeforeYearOne = 1721425;

QString shown(const QString &path) {
    return QDir::toNativeSeparators(path);
}

// pxlib reports its failures through this handler; the first of them says the most.
void noteError(pxdoc_t *, int level, const char *message, void *data) {
    auto *first = static_cast<QString *>(data);
    if (level != PX_Warning && first->isEmpty())
        *first = QString::fromLocal8Bit(message).trimmed();
}

// An open Paradox file, closed however the reading ends.
class Document {
  public:
    explicit Document(const QString &path) {
        // Opened for reading only: pxlib's own open asks to write as well, which a file on a CD
        // refuses, and an import never changes the files it reads.
        m_file = std::fopen(QFile::encodeName(path).constData(), "rb");
        if (!m_file)
            throw Refusal(QStringLiteral("无法打开数据表文件 %1：%2")
                              .arg(shown(path), QString::fromLocal8Bit(std::strerror(errno))));
        // m_error is passed as the handler's data, so an error from pxlib during the open or
        // during later record reads lands in it; warnings never fill it.
        m_doc = PX_new3(noteError, nullptr, nullptr, nullptr, &m_error);
        if (!m_doc || PX_open_fp(m_doc, m_file) < 0)
            throw Refusal(QStringLiteral("无法读取数据表文件 %1：%2").arg(shown(path), m_error));
        m_open = true;
    }
    // Closed in reverse order of opening: the pxlib document before the FILE it reads.
    ~Document() {
        if (m_open)
            PX_close(m_doc);
        if (m_doc)
            PX_delete(m_doc);
        std::fclose(m_file);
    }
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    pxdoc_t *doc() const { return m_doc; }
    QString error() const { return m_error; }

  private:
    FILE *m_file = nullptr;
    pxdoc_t *m_doc = nullptr;
    bool m_open = false;
    QString m_error;
};

// The length each type of field has; a field declared otherwise is read as one of no known type.
int lengthOf(char type) {
    switch (type) {
    case pxfNumber:
    case pxfCurrency:
        return 8;
    case pxfLong:
    case pxfAutoInc:
    case pxfDate:
        return 4;
    case pxfShort:
        return 2;
    default:
        return 0;
    }
}

ParadoxValue fieldValue(pxdoc_t *doc, const pxfield_t &field, char *data) {
    ParadoxValue value;
    // An all-zero field is empty whatever its type. This is checked before the type, so such a
    // field is never read as a number or a date.
    if (std::all_of(data, data + field.px_flen, [](char byte) { return byte == 0; }))
        return value;
    const int length = lengthOf(field.px_ftype);
    if (field.px_ftype == pxfAlpha) {
        // Text stops at the first NUL or at the field length, whichever comes first. A field that
        // starts with NUL but has later bytes set stays Empty.
        value.text = QByteArray(data, int(qstrnlen(data, uint(field.px_flen))));
        if (!value.text.isEmpty())
            value.kind = ParadoxValue::Kind::Text;
    } else if (length != field.px_flen) {
        value.kind = ParadoxValue::Kind::Other;
        value.type = field.px_ftype;
    } else if (field.px_ftype == pxfNumber || field.px_ftype == pxfCurrency) {
        value.kind = ParadoxValue::Kind::Number;
        PX_get_data_double(doc, data, length, &value.number);
    } else if (field.px_ftype == pxfShort) {
        short number = 0;
        PX_get_data_short(doc, data, length, &number);
        value.kind = ParadoxValue::Kind::Number;
        value.number = number;
    } else {
        long number = 0;
        PX_get_data_long(doc, data, length, &number);
        if (field.px_ftype == pxfDate) {
            value.kind = ParadoxValue::Kind::Date;
            // A stored 1 becomes Julian day 1721426, which the comment on the constant takes as 1
            // January of year 1.
            value.date = QDate::fromJulianDay(number + kJulianDayBeforeYearOne);
        } else {
            value.kind = ParadoxValue::Kind::Number;
            value.number = double(number);
        }
    }
    return value;
}

QString fieldName(const char *stored) {
    const QByteArray bytes(stored);
    // Names that are not valid GBK fall back to Latin-1 rather than refusing the file.
    return decodeGbk(bytes).value_or(QString::fromLatin1(bytes));
}

} // namespace

QString paradoxUnavailable() {
    return {};
}

ParadoxTable readParadoxTable(const QString &path) {
    const Document document(path);
    pxdoc_t *doc = document.doc();
    const pxhead_t &head = *doc->px_head;
    // Only the two data file types pass; an index file is refused here.
    if (head.px_filetype != pxfFileTypIndexDB && head.px_filetype != pxfFileTypNonIndexDB)
        throw Refusal(
            QStringLiteral("文件 %1 不是 Paradox 数据表（可能是索引文件）").arg(shown(path)));
    // pxlib reads on past the end of a file that was cut short without noticing.
    const qint64 expected =
        qint64(head.px_headersize) + qint64(head.px_fileblocks) * head.px_maxtablesize * 1024;
    const qint64 size = QFileInfo(path).size();
    if (size < expected)
        throw Refusal(QStringLiteral("数据表文件 %1 不完整：应有 %2 字节，只有 %3 字节")
                          .arg(shown(path))
                          .arg(expected)
                          .arg(size));

    ParadoxTable table;
    QList<const pxfield_t *> fields;
    int width = 0;
    for (int i = 0; i < PX_get_num_fields(doc); ++i) {
        const pxfield_t *field = PX_get_field(doc, i);
        fields << field;
        table.fields << fieldName(field->px_fname);
        width += field->px_flen;
    }
    const int recordSize = PX_get_recordsize(doc);
    // The fields are read at consecutive offsets in one record buffer, so their lengths together
    // must fit in the record size.
    if (width > recordSize)
        throw Refusal(QStringLiteral("无法读取数据表文件 %1：字段共 %2 字节，超出记录长度 %3 字节")
                          .arg(shown(path))
                          .arg(width)
                          .arg(recordSize));

    // One buffer is reused for every record. fieldValue reads each field at its offset before the
    // next PX_get_record overwrites the buffer.
    QByteArray record(recordSize, '\0');
    const int records = PX_get_num_records(doc);
    table.rows.reserve(records);
    for (int recno = 0; recno < records; ++recno) {
        if (!PX_get_record(doc, recno, record.data()))
            throw Refusal(QStringLiteral("无法读取数据表文件 %1 的第 %2 行：%3")
                              .arg(shown(path))
                              .arg(recno + 1)
                              .arg(document.error()));
        QList<ParadoxValue> row;
        row.reserve(fields.size());
        int offset = 0;
        for (const pxfield_t *field : fields) {
            row << fieldValue(doc, *field, record.data() + offset);
            offset += field->px_flen;
        }
        table.rows << row;
    }
    return table;
}

} // namespace importer
