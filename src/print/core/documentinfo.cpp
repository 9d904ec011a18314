/*
 * Appends an incremental update to a finished PDF, so that its information dictionary carries a
 * title and an author.
 */
#include "print/core/documentinfo.h"

#include <QDateTime>
#include <QRegularExpression>

namespace print {
namespace {

// A text as a PDF string: UTF-16 with its byte-order mark, in hexadecimal.
QByteArray pdfString(const QString &text) {
    // Starts with the byte-order mark FE FF and then writes each UTF-16 code unit high byte first,
    // so "A" becomes <FEFF0041>.
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes += char(c.unicode() >> 8);
        bytes += char(c.unicode() & 0xFF);
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

} // namespace

QByteArray withDocumentInfo(const QByteArray &pdf, const QString &title, const QString &author) {
    // The last trailer is the one in force; startxref must follow it, or the file is returned
    // unchanged.
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype startXref = pdf.indexOf("startxref", trailer);
    if (trailer < 0 || startXref < 0)
        return pdf;
    const qsizetype open = pdf.indexOf("<<", trailer);
    // The dictionary runs from the first << after the trailer to the last >> before startxref, so
    // dictionaries nested inside it stay within the span.
    const qsizetype close = pdf.lastIndexOf(">>", startXref);
    // The trailer is plain ASCII, whatever the file's objects hold.
    QString entries = QString::fromLatin1(pdf.mid(open + 2, close - open - 2));
    static const QRegularExpression size(QStringLiteral(R"(/Size\s+(\d+))"));
    static const QRegularExpression previous(QStringLiteral(R"(startxref\s+(\d+))"));
    static const QRegularExpression replaced(
        QStringLiteral(R"(/(Size|Info|Prev)\s+\d+(\s+0\s+R)?)"));
    const auto sizeMatch = size.match(entries);
    // The number after the old startxref is the offset of the file's current cross-reference,
    // which the new trailer names as /Prev.
    const auto previousMatch = previous.match(QString::fromLatin1(pdf.mid(startXref, 40)));
    if (open < 0 || close < open || !sizeMatch.hasMatch() || !previousMatch.hasMatch())
        return pdf;
    const int object = sizeMatch.captured(1).toInt(); // the next free object number
    // The old /Size, /Info and /Prev entries are dropped because the new trailer writes its own;
    // all other entries are carried over.
    entries.remove(replaced);

    QByteArray result = pdf;
    // Makes the new object start on its own line; objectAt is measured after this newline.
    if (!result.endsWith('\n'))
        result += '\n';
    const qsizetype objectAt = result.size();
    result +=
        QByteArray::number(object) + " 0 obj\n<<\n/Title " + pdfString(title) + "\n/Author " +
        pdfString(author) + "\n/Creator " + pdfString(QStringLiteral("rental")) + "\n/Producer " +
        pdfString(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())) + "\n/CreationDate (D:" +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
        "Z)\n>>\nendobj\n";
    const qsizetype xrefAt = result.size();
    // A one-entry subsection for the new object: with /Size 12 the object is number 12, and its
    // entry is a ten-digit offset, generation 00000, marked in use.
    result += "xref\n" + QByteArray::number(object) + " 1\n" +
              QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    // /Size grows by one, from 12 to 13 in that example, and startxref points at the new
    // cross-reference section.
    result += "trailer\n<<\n" + entries.trimmed().toLatin1() + "\n/Size " +
              QByteArray::number(object + 1) + "\n/Info " + QByteArray::number(object) +
              " 0 R\n/Prev " + previousMatch.captured(1).toLatin1() + "\n>>\nstartxref\n" +
              QByteArray::number(xrefAt) + "\n%%EOF\n";
    return result;
}

} // namespace print
