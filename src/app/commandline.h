#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do: the data folder, and a headless command with its
// words, or none for the windows.
struct CommandLine {
    QString dataDir;
    QString command;       // empty: start the windows
    QStringList arguments; // the words after the command
    QString error;         // set when the words make no sense

    static CommandLine parse(const QStringList &words, const QString &programDir);
};
