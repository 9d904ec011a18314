#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace backup {

// Puts a set of files in place so that all of them land or none: a file that is replaced or
// removed is only moved aside, into a folder on the same disk, and everything is put back as
// it was unless the swap is committed. Throws Failure when a step cannot be done.
class FileSwap {
  public:
    explicit FileSwap(const QString &asideFolder);
    ~FileSwap();
    FileSwap(const FileSwap &) = delete;
    FileSwap &operator=(const FileSwap &) = delete;

    // Moves `staged` to `target`, moving aside what is there.
    void place(const QString &staged, const QString &target);
    // Moves `path` aside.
    void remove(const QString &path);
    // Creates `folder` with any missing parents.
    void makeFolder(const QString &folder);
    // Keeps every change; what was moved aside goes with the aside folder.
    void commit() { m_undo.clear(); }

  private:
    void move(const QString &from, const QString &to);

    QString m_aside;
    int m_asideCount = 0;
    QList<std::function<void()>> m_undo; // in the order the changes were made
};

} // namespace backup
