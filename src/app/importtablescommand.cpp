/*
 * Imports Paradox tables in two steps: prepare() reads and checks the folder into m_read before
 * the store opens. run() then writes m_read into the open store and prints the summary lines.
 */
#include "app/importtablescommand.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace app {

QString ImportTablesCommand::description() const {
    return QStringLiteral("从以前的 Paradox 数据表文件导入全部数据到新的数据库 / import the "
                          "records of an earlier installation from its Paradox table files into "
                          "a new store");
}

void ImportTablesCommand::declare(QCommandLineParser &parser) const {
    parser.addPositionalArgument(
        QStringLiteral("文件夹"),
        QStringLiteral("存放 Paradox 数据表文件（czb.db、sp2.db 等）的文件夹 / the folder holding "
                       "the Paradox table files (czb.db, sp2.db and the others)"));
}

QString ImportTablesCommand::accept(const QCommandLineParser &parser) {
    if (parser.positionalArguments().size() != 1)
        return QStringLiteral("需要一个文件夹 (one folder is needed)");
    m_folder = parser.positionalArguments().constFirst();
    return {};
}

int ImportTablesCommand::prepare(QTextStream &, QTextStream &err) {
    // m_read is kept for run(), which writes exactly what was read here; an empty refusal means
    // the folder can be imported.
    m_read = importer::readFolder(m_folder);
    if (m_read.refusal.isEmpty())
        return kDone;
    err << m_read.refusal << Qt::endl;
    return kRefused;
}

int ImportTablesCommand::run(store::Database &db, QTextStream &out, QTextStream &err) {
    const importer::ImportResult result = importer::writeFolder(db, m_read);
    // A failed write prints only the message, and no summary is shown.
    if (!result.ok) {
        err << result.message << Qt::endl;
        return kRefused;
    }
    for (const QString &line : importer::summaryLines(result.summary))
        out << line << Qt::endl;
    return kDone;
}

} // namespace app
