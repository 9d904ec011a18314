/*
 * Implements the backup and restore commands on a shared base. accept keeps the single archive
 * argument and the pictures flag in m_archive and m_pictures, which run later hands to the backup
 * functions. report turns a backup::Result into its lines and an exit status. A backup resolves
 * the archive's base name and prints the absolute path once it succeeds. A restore works on the
 * open store, or straight on the data folder when the store cannot be opened.
 */
#include "app/archivecommands.h"

#include "backup/core/makebackup.h"
#include "backup/core/naming.h"
#include "backup/core/restorebackup.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace app {
namespace {

const QString kPicturesOption = QStringLiteral("pictures");

} // namespace

void ArchiveCommand::declareArchive(QCommandLineParser &parser, const QString &archive,
                                    const QString &pictures) {
    parser.addPositionalArgument(QStringLiteral("备份文件.zip"), archive);
    parser.addOption(QCommandLineOption(kPicturesOption, pictures));
}

// Both no archive and two archives are refused with the same message; this must run before run,
// because it fills m_archive and m_pictures.
QString ArchiveCommand::accept(const QCommandLineParser &parser) {
    if (parser.positionalArguments().size() != 1)
        return QStringLiteral("需要一个备份文件 (one archive is needed)");
    m_archive = parser.positionalArguments().constFirst();
    m_pictures = parser.isSet(kPicturesOption);
    return {};
}

int ArchiveCommand::report(const backup::Result &result, QTextStream &out, QTextStream &err) {
    if (result.ok) {
        out << result.shown() << Qt::endl;
        // On success the shown text goes to standard output; on failure the message and reason go
        // to standard error with kRefused.
        return kDone;
    }
    err << result.message << Qt::endl << result.reason << Qt::endl;
    return kRefused;
}

QString BackupCommand::description() const {
    return QStringLiteral("把数据备份到加密的 ZIP 文件，已有的同名文件被替换 / back the data up "
                          "into an encrypted ZIP archive, replacing one of that name");
}

void BackupCommand::declare(QCommandLineParser &parser) const {
    declareArchive(parser,
                   QStringLiteral("要写入的备份文件；扩展名不是 .zip 或 .ZIP 时加上 .zip / the "
                                  "archive to write; .zip is added unless it ends in .zip or .ZIP"),
                   QStringLiteral("同时把图片文件夹 phot 复制到备份文件旁的 <名称>phot / also copy "
                                  "the pictures of phot into <name>phot beside the archive"));
}

int BackupCommand::run(store::Database &db, QTextStream &out, QTextStream &err) {
    // The same base name gives the path printed after a successful backup, so the printed file is
    // the one just made.
    const QString base = backup::archiveBase(m_archive);
    // Nobody is there to answer: a store in use by the program stays unpacked until next time.
    const backup::Result result = backup::makeBackup(db, base, m_pictures, [&err] {
        err << QStringLiteral("数据库正在使用，这次未能压缩 (the store is in use and was not "
                              "packed)")
            << Qt::endl;
        return false;
    });
    // The status comes from report, so the path follows the success message and is never printed
    // on failure.
    const int status = report(result, out, err);
    if (result.ok)
        out << QDir::toNativeSeparators(QFileInfo(backup::archivePath(base)).absoluteFilePath())
            << Qt::endl;
    return status;
}

QString RestoreCommand::description() const {
    return QStringLiteral("从备份文件恢复数据，不再询问 / restore the data from an archive "
                          "without asking");
}

void RestoreCommand::declare(QCommandLineParser &parser) const {
    declareArchive(parser, QStringLiteral("要恢复的备份文件 / the archive to restore from"),
                   QStringLiteral("同时从备份文件旁的 <名称>phot 恢复图片 / also restore the "
                                  "pictures from <name>phot beside the archive"));
}

int RestoreCommand::run(store::Database &db, QTextStream &out, QTextStream &err) {
    return report(backup::restoreBackup(db, m_archive, m_pictures), out, err);
}

int RestoreCommand::runWithoutStore(const QString &dataDir, const store::Error &why,
                                    QTextStream &out, QTextStream &err) {
    // The reason the store could not be opened is printed first, so it stays visible above the
    // restore's own result.
    err << why.message() << Qt::endl;
    return report(backup::restoreIntoFolder(dataDir, m_archive, m_pictures), out, err);
}

} // namespace app
