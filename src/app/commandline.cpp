/*
 * Splits the program's words into the data folder, a command and that command's arguments. Options
 * before the command belong to the program, and every word from the command on belongs to the
 * command.
 */
#include "app/commandline.h"

CommandLine CommandLine::parse(const QStringList &words, const QString &programDir) {
    CommandLine line;
    line.dataDir = programDir;
    // The first word is skipped.
    for (int i = 1; i < words.size(); ++i) {
        const QString &word = words[i];
        // Once the command is known, even --data-dir is passed to it as an argument.
        if (!line.command.isEmpty()) {
            line.arguments << word;
        } else if (word == QLatin1String("--data-dir")) {
            // A trailing --data-dir with no folder after it is an error.
            if (i + 1 >= words.size()) {
                line.error = QStringLiteral("--data-dir 后面缺少数据文件夹");
                return line;
            }
            line.dataDir = words[++i];
        } else if (word.startsWith(QLatin1String("--data-dir="))) {
            // --data-dir= with nothing after it gives an empty folder, not an error.
            line.dataDir = word.mid(int(qstrlen("--data-dir=")));
        } else if (word.startsWith(QLatin1Char('-'))) {
            line.error = QStringLiteral("不认识的选项: %1").arg(word);
            return line;
        } else {
            line.command = word;
        }
    }
    return line;
}
