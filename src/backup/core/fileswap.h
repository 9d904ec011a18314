#pragma once

#include <QList>
#include <QString>

namespace backup {

// One of the last steps of a swap: a file renamed into place (replacing what is there), or the
// content of a staged store copied into a store file (store::copyStoreContent). Either is done
// again, unchanged, when a crash cut it short.
struct FinalStep {
    enum class Kind { Move, StoreContent };
    Kind kind;
    QString from;
    QString to;
};

// Puts a set of files in place so that all of them land or none, even across a crash. Every
// change is written down in a journal in the work folder before it is made. Until finish(), a
// file that is replaced or removed is only moved aside into the work folder, and everything is put
// back as it was when the swap is left unfinished; recoverSwap() does the same after a crash.
// finish() writes down its last steps before making them: from then on a crash finishes the swap
// (recoverSwap() makes the steps again) rather than undoing it. Paths are kept relative to the
// root folder, so the journal holds wherever the folders are reached from. Throws Failure when a
// step cannot be done.
class FileSwap {
  public:
    // `root`: the folder whose files are swapped; `work`: a folder inside it, on the same disk,
    // that holds the journal and what is moved aside.
    FileSwap(const QString &root, const QString &work);
    ~FileSwap();
    FileSwap(const FileSwap &) = delete;
    FileSwap &operator=(const FileSwap &) = delete;

    // Moves `staged` to `target`, moving aside what is there. A folder or a link at `target` is
    // refused: its content would go with the work folder.
    void place(const QString &staged, const QString &target);
    // Moves `path` aside.
    void remove(const QString &path);
    // Creates `folder` with any missing parents.
    void makeFolder(const QString &folder);
    // Makes the last steps, in order, and keeps every change; what was moved aside goes with the
    // work folder. A step that fails undoes the whole swap and throws.
    void finish(const QList<FinalStep> &steps);

  private:
    void write(const QStringList &entry);
    void move(const QString &from, const QString &to);
    void undo();

    QString m_root;
    QString m_work;
    int m_asideCount = 0;
    bool m_open = true; // false once finished or undone
};

// Brings a swap whose program died back to one end, as its journal in `work` says: undone when it
// had not reached its last steps (or failed in them), finished when it had. A work folder without
// a journal holds no change. Throws Failure when a step cannot be done.
void recoverSwap(const QString &root, const QString &work);

// True when something is at `path`, a symbolic link to nothing included.
bool isThere(const QString &path);

} // namespace backup
