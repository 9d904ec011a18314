/*
 * Turns a libzip error code into text for the user: a program phrase chosen by the code, followed
 * by libzip's own description of the same code in full-width brackets. The phrase comes from a
 * local table, the description from libzip itself.
 */
#include "backup/core/ziperror.h"

#include <zip.h>

namespace backup {
namespace {

// Codes are grouped by what the user can make of them: unreadable, damaged, wrong password,
// unsupported method, cannot be written, out of memory. Any code not listed falls to the general
// phrase.
QString meaning(int code) {
    switch (code) {
    case ZIP_ER_NOZIP:
        return QStringLiteral("它不是完整的 ZIP 压缩文件，可能已损坏或不完整");
    case ZIP_ER_NOENT:
        return QStringLiteral("文件不存在");
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_TELL:
        return QStringLiteral("文件无法读取");
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_NOPASSWD:
        return QStringLiteral("密码不对，它不是本程序写的备份文件");
    case ZIP_ER_CRC:
        return QStringLiteral("校验不符，文件已损坏，或不是本程序写的备份文件");
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
    case ZIP_ER_MULTIDISK:
        return QStringLiteral("文件已损坏或不完整");
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
        return QStringLiteral("压缩或加密方式本程序不能处理，它不是本程序写的备份文件");
    case ZIP_ER_WRITE:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_RENAME:
    case ZIP_ER_CLOSE:
    case ZIP_ER_REMOVE:
        return QStringLiteral("文件写不下，磁盘可能已满或没有写入权限");
    case ZIP_ER_MEMORY:
        return QStringLiteral("内存不足");
    default:
        return QStringLiteral("压缩文件处理出错");
    }
}

} // namespace

QString zipErrorText(int code) {
    // A zip_error_t is built from the bare code only to ask libzip for its words.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text from zip_error_strerror is copied into a QString before zip_error_fini releases the
    // error's storage.
    const QString words = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return QStringLiteral("%1（%2）").arg(meaning(code), words);
}

} // namespace backup
