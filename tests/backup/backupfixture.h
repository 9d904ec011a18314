#pragma once

#include "fixtures/files.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace store {
class Database;
}

// Files by path relative to a folder, with their bytes.
using Files = QMap<QString, QByteArray>;

struct ToolRun {
    int exitCode = -1;
    QByteArray output;
};

// Runs a tool of the system and collects what it writes to standard output.
ToolRun runTool(const QString &program, const QStringList &arguments, const QByteArray &input = {});

// Every file under `folder`, hidden ones and those in subfolders included.
Files filesUnder(const QString &folder);
// The same with every folder under `folder` as well, named with a trailing "/" and no bytes.
Files entriesUnder(const QString &folder);

// Every table of the store with its columns and its rows in natural order, one line each.
QStringList storeContent(store::Database &db);

// Zips the files under `folder` with 7-Zip, encrypted with the traditional scheme.
bool zipWith7z(const QString &folder, const QString &archive, const QString &password);
