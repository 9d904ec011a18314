/*
 * Runs `export`: exportSources() lists every source, and declare() merges their options and help
 * text with --xlsx and --csv. accept() picks the source that WHAT names and the output file, and
 * run() builds the sheet from the open store and writes it. Each call to exportSources() makes
 * fresh objects, so the one accept() keeps is its own.
 */
#include "app/exportcommand.h"

#include "app/reportexports.h"
#include "app/tableexport.h"

#include <QCommandLineParser>
#include <QDir>
#include <QSet>
#include <QTextStream>

namespace app {

std::vector<std::unique_ptr<ExportSource>> exportSources() {
    std::vector<std::unique_ptr<ExportSource>> sources;
    sources.push_back(std::make_unique<TableExport>());
    sources.push_back(std::make_unique<StatementExport>());
    sources.push_back(std::make_unique<SummaryExport>());
    sources.push_back(std::make_unique<StockExport>());
    sources.push_back(std::make_unique<BalancesExport>());
    return sources;
}

namespace {

const QString kXlsx = QStringLiteral("xlsx");
const QString kCsv = QStringLiteral("csv");

} // namespace

QString ExportCommand::description() const {
    return QStringLiteral("把数据表或报表写成 Excel 或 CSV 文件 / write a table or a report as an "
                          "Excel or a CSV file");
}

void ExportCommand::declare(QCommandLineParser &parser) const {
    QStringList whats;
    QSet<QString> declared;
    // Options are deduplicated by their first name: when two sources declare the same name, the
    // first source's option, with its description, is the one added.
    for (const auto &source : exportSources()) {
        whats << source->usage();
        for (const QCommandLineOption &option : source->options())
            if (!declared.contains(option.names().constFirst())) {
                declared.insert(option.names().constFirst());
                parser.addOption(option);
            }
    }
    parser.addPositionalArgument(QStringLiteral("内容"), whats.join(u'\n'), QStringLiteral("WHAT"));
    parser.addOption(QCommandLineOption(
        kXlsx,
        QStringLiteral("写成 Excel 文件，已有的同名文件被替换 / write an Excel workbook, "
                       "replacing a file of that name"),
        QStringLiteral("FILE")));
    parser.addOption(QCommandLineOption(
        kCsv,
        QStringLiteral("写成 CSV 文件 (UTF-8)，已有的同名文件被替换 / write a CSV file "
                       "(UTF-8), replacing a file of that name"),
        QStringLiteral("FILE")));
}

QString ExportCommand::accept(const QCommandLineParser &parser) {
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return QStringLiteral("缺少要导出的内容 (WHAT is needed)");
    // Every source is asked, and if more than one takes the word, the last in exportSources()
    // order is kept. The moved-from entries die with the temporary vector.
    for (auto &source : exportSources())
        if (source->takes(words.constFirst()))
            m_source = std::move(source);
    if (!m_source)
        return QStringLiteral("不能导出“%1”(no such table or report)").arg(words.constFirst());
    // Refused when both options or neither are given. With only --csv set, false == true fails the
    // test, and the CSV kind is chosen below.
    if (parser.isSet(kXlsx) == parser.isSet(kCsv))
        return QStringLiteral("需要 --xlsx 文件 或 --csv 文件 之一 (one of --xlsx FILE and "
                              "--csv FILE is needed)");
    m_kind = parser.isSet(kXlsx) ? exporting::FileKind::Excel : exporting::FileKind::Csv;
    m_path = parser.value(m_kind == exporting::FileKind::Excel ? kXlsx : kCsv);
    // An option given with an empty value, such as --csv "", is refused here.
    if (m_path.isEmpty())
        return QStringLiteral("缺少文件名 (the file name is missing)");
    // The source's own check of WHAT's words and options runs last, once the file is settled.
    return m_source->accept(words, parser);
}

int ExportCommand::run(store::Database &db, QTextStream &out, QTextStream &err) {
    QString refusal;
    const std::optional<exporting::Sheet> made = m_source->sheet(db, &refusal);
    if (!made) {
        err << refusal << Qt::endl;
        return kRefused;
    }
    const exporting::Sheet &sheet = *made;
    if (const QString error = exporting::writeSheet(sheet, m_path, m_kind); !error.isEmpty()) {
        err << error << Qt::endl;
        return kRefused;
    }
    out << QStringLiteral("已导出 %1 行到 %2 (rows written)")
               .arg(sheet.rows.size())
               .arg(QDir::toNativeSeparators(m_path))
        << Qt::endl;
    return kDone;
}

} // namespace app
