/*
 * Replaces files under a root folder through a journal kept in a work folder. Each move and each
 * folder creation is appended as a JSON line and synced before it is made. place() moves any
 * replaced file aside into the work folder and puts the staged file in its place. finish() writes
 * one final entry listing the last steps, makes them, and then marks the journal done. undo()
 * walks the journal backwards; recoverSwap replays it at the next start, completing a swap that
 * reached its final entry without an undo mark and undoing any other.
 */
#include "backup/core/fileswap.h"

#include "backup/core/failure.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>
#include <unistd.h>

namespace backup {
namespace {

const QString kJournal = QStringLiteral("journal");
const QString kMove = QStringLiteral("move");
const QString kMakeFolder = QStringLiteral("mkdir");
const QString kFinal = QStringLiteral("final");
const QString kUndo = QStringLiteral("undo");
const QString kDone = QStringLiteral("done");

// A path counts as there when anything is, a dangling link included.
void appendEntry(const QString &work, const QStringList &entry) {
    // One compact JSON array per line with paths relative to the root, for example
    // ["mkdir","sub"].
    QFile journal(QDir(work).filePath(kJournal));
    const QByteArray line =
        QJsonDocument(QJsonArray::fromStringList(entry)).toJson(QJsonDocument::Compact) + '\n';
    // On disk before the change it announces, so that a crash never leaves a change unwritten.
    if (!journal.open(QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        journal.write(line) != line.size() || !journal.flush() || ::fsync(journal.handle()) != 0)
        throw Failure(QStringLiteral("无法写入 %1：请检查磁盘空间和写入权限")
                          .arg(QDir::toNativeSeparators(journal.fileName())));
}

QList<QStringList> readEntries(const QString &work) {
    QFile journal(QDir(work).filePath(kJournal));
    QList<QStringList> entries;
    if (!journal.open(QIODevice::ReadOnly))
        return entries;
    while (!journal.atEnd()) {
        QStringList entry;
        // A line that is not a JSON array yields an empty array, and so an empty entry.
        for (const QJsonValue &value : QJsonDocument::fromJson(journal.readLine()).array())
            entry << value.toString();
        // A line cut short by the crash announced a change that was never made.
        if (!entry.isEmpty())
            entries << entry;
    }
    return entries;
}

QStringList finalEntry(const QDir &root, const QList<FinalStep> &steps) {
    QStringList entry{kFinal};
    for (const FinalStep &step : steps)
        entry << (step.kind == FinalStep::Kind::Move ? kMove : QStringLiteral("store"))
              << root.relativeFilePath(step.from) << root.relativeFilePath(step.to);
    return entry;
}

QList<FinalStep> finalSteps(const QDir &root, const QStringList &entry) {
    QList<FinalStep> steps;
    // The condition i + 2 < size keeps only whole triples of kind, from and to.
    for (qsizetype i = 1; i + 2 < entry.size(); i += 3)
        steps << FinalStep{entry[i] == kMove ? FinalStep::Kind::Move
                                             : FinalStep::Kind::StoreContent,
                           root.filePath(entry[i + 1]), root.filePath(entry[i + 2])};
    return steps;
}

// A final step, made or made again: both kinds may be repeated.
void makeFinalStep(const FinalStep &step) {
    if (!isThere(step.from))
        return; // made before the crash
    if (step.kind == FinalStep::Kind::StoreContent) {
        try {
            store::copyStoreContent(step.from, step.to);
        } catch (const store::Error &error) {
            throw Failure(QStringLiteral("无法把恢复的数据写入数据库 %1：%2")
                              .arg(QDir::toNativeSeparators(step.to), error.message()));
        }
        return;
    }
    // rename() replaces the file in one step: there is never a moment without it.
    if (::rename(QFile::encodeName(step.from).constData(), QFile::encodeName(step.to).constData()))
        throw Failure(
            QStringLiteral("无法把 %1 移到 %2：请检查写入权限")
                .arg(QDir::toNativeSeparators(step.from), QDir::toNativeSeparators(step.to)));
}

// Puts a moved file back where it came from, if it went.
void moveBack(const QString &from, const QString &to) {
    // Acts only when the file is at its target and its old place is empty, so a second undo, or
    // one after a move that never happened, changes nothing.
    if (isThere(to) && !isThere(from))
        QFile::rename(to, from);
}

void undoEntries(const QDir &root, const QList<QStringList> &entries) {
    // Undoing in reverse puts the staged file back before the file it displaced returns, and it
    // removes folders only after their files have gone.
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        const QString kind = entry->value(0);
        if (kind == kFinal) {
            const QList<FinalStep> steps = finalSteps(root, *entry);
            for (auto step = steps.crbegin(); step != steps.crend(); ++step)
                if (step->kind == FinalStep::Kind::Move)
                    moveBack(step->from, step->to);
        } else if (kind == kMove && entry->size() == 3) {
            moveBack(root.filePath(entry->at(1)), root.filePath(entry->at(2)));
        } else if (kind == kMakeFolder && entry->size() == 2) {
            // rmdir removes only empty folders, so a folder that still holds anything stays.
            QDir().rmdir(root.filePath(entry->at(1)));
        }
    }
}

} // namespace

FileSwap::FileSwap(const QString &root, const QString &work) : m_root(root), m_work(work) {
    if (!QDir().mkpath(m_work))
        throw Failure(QStringLiteral("无法建立文件夹 %1：请检查写入权限")
                          .arg(QDir::toNativeSeparators(m_work)));
}

FileSwap::~FileSwap() {
    // While the swap is open, destruction undoes it, so leaving the scope by an exception puts the
    // files back.
    if (m_open)
        undo();
}

void FileSwap::write(const QStringList &entry) {
    appendEntry(m_work, entry);
}

void FileSwap::place(const QString &staged, const QString &target) {
    const QFileInfo existing(target);
    if (existing.isSymLink() || existing.isDir())
        throw Failure(QStringLiteral("%1 是%2，不能用文件代替它：请把它移走后再试")
                          .arg(QDir::toNativeSeparators(target), existing.isSymLink()
                                                                     ? QStringLiteral("符号链接")
                                                                     : QStringLiteral("文件夹")));
    makeFolder(QFileInfo(target).absolutePath());
    // The old file is moved aside rather than deleted, so undo can bring it back.
    if (existing.exists())
        remove(target);
    move(staged, target);
}

void FileSwap::remove(const QString &path) {
    move(path, QDir(m_work).filePath(QStringLiteral("aside-%1").arg(++m_asideCount)));
}

void FileSwap::makeFolder(const QString &folder) {
    QStringList missing;
    // Climbs toward the root until something exists. For example, for a/b/c with only a present,
    // missing becomes a/b, a/b/c, and they are made parent first.
    for (QFileInfo info(QDir::cleanPath(folder)); !isThere(info.absoluteFilePath());
         info = QFileInfo(info.absolutePath()))
        missing.prepend(info.absoluteFilePath());
    for (const QString &path : missing) {
        write({kMakeFolder, QDir(m_root).relativeFilePath(path)});
        if (!QDir().mkdir(path))
            throw Failure(QStringLiteral("无法建立文件夹 %1：请检查写入权限")
                              .arg(QDir::toNativeSeparators(path)));
    }
}

void FileSwap::move(const QString &from, const QString &to) {
    const QDir root(m_root);
    // The journal line comes first; if the rename then fails, moveBack finds nothing at the target
    // and leaves things as they are.
    write({kMove, root.relativeFilePath(from), root.relativeFilePath(to)});
    if (!QFile::rename(from, to))
        throw Failure(QStringLiteral("无法把 %1 移到 %2：请检查写入权限")
                          .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)));
}

void FileSwap::finish(const QList<FinalStep> &steps) {
    // Once this entry is on disk, a crash is completed at the next start instead of being undone.
    write(finalEntry(QDir(m_root), steps));
    try {
        for (const FinalStep &step : steps)
            makeFinalStep(step);
    } catch (const Failure &) {
        undo();
        throw;
    }
    // Closed before the done mark, so a failure to write the mark cannot make the destructor undo
    // finished work.
    m_open = false;
    try {
        write({kDone});
    } catch (const Failure &) {
        // Every step is made; a later start makes the last ones again, which changes nothing.
    }
}

void FileSwap::undo() {
    m_open = false;
    try {
        write({kUndo});
    } catch (const Failure &) {
        // Put back what can be; without the mark a later start would finish the swap instead.
    }
    undoEntries(QDir(m_root), readEntries(m_work));
}

void recoverSwap(const QString &root, const QString &work) {
    const QList<QStringList> entries = readEntries(work);
    const auto has = [&](const QString &kind) {
        for (const QStringList &entry : entries)
            if (entry.value(0) == kind)
                return true;
        return false;
    };
    if (entries.isEmpty() || has(kDone))
        return;
    const QDir folder(root);
    // The final steps are made again; makeFinalStep skips any step whose source is already gone.
    if (has(kFinal) && !has(kUndo)) {
        try {
            for (const QStringList &entry : entries)
                if (entry.value(0) == kFinal)
                    for (const FinalStep &step : finalSteps(folder, entry))
                        makeFinalStep(step);
            appendEntry(work, {kDone});
            return;
        } catch (const Failure &) {
            // The undo mark is written before undoing, so a later start also undoes instead of
            // retrying the final steps.
            appendEntry(work, {kUndo});
        }
    }
    undoEntries(folder, entries);
}

bool isThere(const QString &path) {
    const QFileInfo info(path);
    // isSymLink is checked as well because exists() follows links and would report a dangling link
    // as absent.
    return info.exists() || info.isSymLink();
}

} // namespace backup
