/*
 * Helpers for the backup tests. They run command-line tools with piped input, snapshot a folder as
 * a map from relative path to bytes, dump every store table as text lines, and build a reference
 * ZipCrypto archive with 7z. The helpers share no state and may be called in any order.
 */
#include "backupfixture.h"

#include "store/database.h"
#include "store/schema.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

// Closing the write channel after writing `input` lets a tool that reads standard input see its
// end. The wait has no timeout. A failed start or a crash returns the default ToolRun, with exit
// code -1 and empty output. Standard error is never read.
ToolRun runTool(const QString &program, const QStringList &arguments, const QByteArray &input) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput()};
}

Files filesUnder(const QString &folder) {
    Files files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative to `folder`, for example "sub/inner.db". Folders themselves, and empty
        // ones, leave no entry.
        files.insert(root.relativeFilePath(path), readFile(path));
    }
    return files;
}

Files entriesUnder(const QString &folder) {
    Files entries = filesUnder(folder);
    const QDir root(folder);
    // Folder keys get a trailing "/" and empty bytes, so a folder never clashes with a file of the
    // same name.
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.insert(root.relativeFilePath(it.next()) + QLatin1Char('/'), {});
    return entries;
}

QStringList storeContent(store::Database &db) {
    QStringList lines;
    for (const store::Table &table : store::schema::tables()) {
        // Each table gives a header line, "name:col1,col2", then one line per row, in schema
        // order. NULL is written as "<null>", so it stays distinct from an empty string.
        lines << table.name + QLatin1Char(':') + db.columns(table.name).join(QLatin1Char(','));
        for (const store::Row &row : db.rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid")
                                                 .arg(store::identifier(table.name)))) {
            QStringList values;
            for (const QVariant &value : row)
                values << (value.isNull() ? QStringLiteral("<null>") : value.toString());
            lines << table.name + QLatin1Char(':') + values.join(QLatin1Char('|'));
        }
    }
    return lines;
}

bool zipWith7z(const QString &folder, const QString &archive, const QString &password) {
    QProcess process;
    process.setWorkingDirectory(folder);
    // Running in `folder` and adding "*" keeps the stored paths relative. Success needs a normal
    // exit with code 0.
    process.start(QStringLiteral("7z"),
                  {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mem=ZipCrypto"),
                   QStringLiteral("-p") + password, archive, "*"});
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}
