/*
 * Finds the Paradox file of each data table of the schema in a folder and converts its records
 * into rows ready for the store. readTableFolder first checks that every file is present, refusing
 * with all the missing names at once, and only then converts them in schema order. convert matches
 * the store's columns to the file's fields by name and records the unused fields. It then checks
 * the row-count rules and passes every value through columnValue, stopping at the first value that
 * does not fit.
 */
#include "import/core/tablefolder.h"

#include "import/core/fieldvalue.h"
#include "import/core/paradoxtable.h"
#include "import/core/refusal.h"
#include "store/schema.h"
#include "store/upgrade.h"

#include <QDir>
#include <QFileInfo>

namespace importer {
namespace {

QString shown(const QString &path) {
    return QDir::toNativeSeparators(path);
}

// Files copied from Windows may carry their names in any letter case (CZB.DB).
QString tableFile(const QStringList &names, const QDir &folder, const QString &table) {
    // For table czb the wanted name is czb.db, which matches CZB.DB or Czb.Db alike; the first
    // match in the sorted listing wins.
    const QString wanted = table + QStringLiteral(".db");
    for (const QString &name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return {};
}

// Column names are matched without regard to letter case, as the earlier store matched them.
qsizetype fieldIndex(const QStringList &fields, const QString &column) {
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The settings tables hold exactly one row, which the program only ever edits; without an
// account nobody could log in.
void requireRows(const QString &table, const QString &file, qsizetype rows) {
    // dwm and srf must have exactly one row and sbpass at least one; any other table may be empty.
    if ((table == QLatin1String("dwm") || table == QLatin1String("srf")) && rows != 1)
        throw Refusal(
            QStringLiteral("数据表文件 %1 应有一行设置，实有 %2 行").arg(shown(file)).arg(rows));
    if (table == QLatin1String("sbpass") && rows == 0)
        throw Refusal(
            QStringLiteral("数据表文件 %1 中没有用户，导入后无人能够登录").arg(shown(file)));
}

ImportedTable convert(const store::Table &table, const QString &file) {
    const ParadoxTable read = readParadoxTable(file);
    ImportedTable result{table.name, file, {}, {}, {}};
    QList<qsizetype> sources;
    QList<const store::Column *> targets;
    for (const store::Column &column : table.columns) {
        const qsizetype at = fieldIndex(read.fields, column.name);
        // A column the file lacks is skipped only when the schema upgrade adds it; any other
        // missing column refuses the whole file.
        if (at < 0) {
            // A table written before its layout gained the column: the upgrade adds it after the
            // import.
            if (store::addedByUpgrade(table.name, column.name))
                continue;
            throw Refusal(
                QStringLiteral("数据表文件 %1 中没有字段 %2").arg(shown(file), column.name));
        }
        // columns, sources and targets grow together, so index i of each describes the same column
        // of the row.
        result.columns << column.name;
        sources << at;
        targets << &column;
    }
    const QStringList known = store::schema::columnNames(table.name);
    for (const QString &field : read.fields)
        if (!known.contains(field, Qt::CaseInsensitive))
            result.ignoredFields << field;
    // Checked before any value is converted, so a wrong row count is reported instead of a value
    // problem.
    requireRows(table.name, file, read.rows.size());

    result.rows.reserve(read.rows.size());
    for (qsizetype r = 0; r < read.rows.size(); ++r) {
        QVariantList row;
        row.reserve(sources.size());
        for (qsizetype i = 0; i < sources.size(); ++i) {
            // value() on a row too short for the index yields an Empty ParadoxValue, which
            // columnValue turns into null.
            const ColumnValue value = columnValue(read.rows[r].value(sources[i]), *targets[i]);
            if (!value.problem.isEmpty())
                throw Refusal(QStringLiteral("数据表 %1（文件 %2）第 %3 行字段 %4：%5")
                                  .arg(table.name, shown(file))
                                  .arg(r + 1)
                                  .arg(targets[i]->name, value.problem));
            row << value.value;
        }
        result.rows << row;
    }
    return result;
}

} // namespace

QList<ImportedTable> readTableFolder(const QString &folder) {
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir())
        throw Refusal(QStringLiteral("文件夹 %1 不存在").arg(shown(folder)));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    QList<std::pair<const store::Table *, QString>> found;
    QStringList missing;
    for (const store::Table &table : store::schema::tables()) {
        if (store::schema::workTables.contains(table.name))
            continue; // scratch: emptied at every start anyway
        const QString file = tableFile(names, dir, table.name);
        if (file.isEmpty())
            missing << table.name + QStringLiteral(".db");
        // A missing table is still appended with an empty path, but the check below throws before
        // any entry is converted.
        found.append({&table, file});
    }
    if (!missing.isEmpty())
        throw Refusal(QStringLiteral("文件夹 %1 中缺少数据表文件 %2")
                          .arg(shown(dir.absolutePath()), missing.join(QStringLiteral("、"))));
    QList<ImportedTable> tables;
    for (const auto &[table, file] : found)
        tables << convert(*table, file);
    return tables;
}

} // namespace importer
