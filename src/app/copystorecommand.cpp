/*
 * Copies a store between the data folder's file and a PostgreSQL server, in the direction accept()
 * chose. runUnopened() hands control to toServer() or fromServer(). Each opens source and target
 * through opened(), copies with copyInto() and then lists the findings of checked(). Any
 * store::Error they let through is printed by runUnopened() as a refusal. The target's emptiness
 * is tested and the copy written inside one transaction of the target, while the source is read
 * from a snapshot.
 */
#include "app/copystorecommand.h"

#include "common/core/storeerror.h"
#include "store/storecheck.h"
#include "store/storecopy.h"
#include "store/upgrade.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace app {
namespace {

// A folder as the user can find it: whole, with the system's separators.
QString shownFolder(const QString &path) {
    return QDir::toNativeSeparators(QDir(path).absolutePath());
}

// A store as the program opens it, brought up to the current columns.
std::unique_ptr<store::Database> opened(const QString &dataDir, const store::Address &address) {
    auto db = std::make_unique<store::Database>(dataDir, store::Database::Mode::Open, address);
    store::Transaction transaction(*db);
    store::upgradeSchema(*db);
    transaction.commit();
    return db;
}

// Copies everything of `from` into `to` in one transaction of `to`, which must hold no records:
// looked at inside that transaction, so that two copies into one server cannot both pass.
void copyInto(store::Database &from, store::Database &to, const QString &target) {
    // The emptiness test runs inside the writing transaction rather than before it, so a second
    // copy into the same server cannot pass the test before the first has written. A non-empty
    // target throws BadValue, which toServer() rethrows and runUnopened() prints.
    store::Transaction writing(to, store::Transaction::Kind::CheckThenWrite);
    if (const QStringList held = store::tablesWithRecords(to); !held.isEmpty())
        throw store::Error(
            QStringLiteral("%1 中已经有数据（%2），复制不会覆盖它们：请复制到一个空的数据库。")
                .arg(target, held.join(QStringLiteral("、"))),
            {}, store::Error::Kind::BadValue);
    // The source is read from one snapshot, which is committed before the target is; an exception
    // thrown by copyTables skips both commits.
    store::Transaction reading(from, store::Transaction::Kind::Snapshot);
    store::copyTables(from, to);
    reading.commit();
    writing.commit();
    to.remakeScratchCopies();
}

// The target checked as `check` checks it: what it finds came along from the source, which
// `check` lists the same.
int checked(store::Database &db, QTextStream &out) {
    // Returns kDone whether or not anything is found, so findings alone never make the copy count
    // as refused.
    const QList<store::Finding> found = store::checkStore(db);
    if (found.isEmpty()) {
        out << QStringLiteral("复制后的检查没有发现问题 (no problems found)") << Qt::endl;
        return kDone;
    }
    out << QStringLiteral("复制后的检查发现以下问题 (the check of the copy found):") << Qt::endl;
    for (const QString &line : store::findingLines(found))
        out << line << Qt::endl;
    return kDone;
}

} // namespace

QString CopyStoreCommand::description() const {
    return QStringLiteral("把数据文件夹中的数据库复制到数据库服务器上（--to），或从服务器复制回来"
                          "（--from） / copy the data folder's store to a PostgreSQL server "
                          "(--to) or back (--from)");
}

void CopyStoreCommand::declare(QCommandLineParser &parser) const {
    parser.addOption({QStringLiteral("to"),
                      QStringLiteral("复制到服务器上这个空的数据库 / into this empty server store"),
                      QStringLiteral("地址")});
    parser.addOption({QStringLiteral("from"),
                      QStringLiteral("从服务器上的这个数据库复制到数据文件夹中新的数据库文件 / "
                                     "from this server store into a new store file"),
                      QStringLiteral("地址")});
}

QString CopyStoreCommand::accept(const QCommandLineParser &parser) {
    const bool to = parser.isSet(QStringLiteral("to"));
    // Refused when both --to and --from are set, when neither is, and when any word follows the
    // command; the address is then read from whichever option is set.
    if (to == parser.isSet(QStringLiteral("from")) || !parser.positionalArguments().isEmpty())
        return QStringLiteral("copy-store 需要 --to 地址 或 --from 地址 (copy-store takes --to "
                              "ADDRESS or --from ADDRESS)");
    m_toServer = to;
    QString problem;
    const auto address = store::Address::parse(
        parser.value(to ? QStringLiteral("to") : QStringLiteral("from")), &problem);
    if (!address)
        return problem;
    m_server = *address;
    return {};
}

int CopyStoreCommand::runUnopened(const QString &dataDir, QTextStream &out, QTextStream &err) {
    try {
        return m_toServer ? toServer(dataDir, out, err) : fromServer(dataDir, out, err);
    } catch (const store::Error &error) {
        err << common::storeErrorText(QStringLiteral("复制数据库"), error) << Qt::endl;
        return kRefused;
    }
}

int CopyStoreCommand::toServer(const QString &dataDir, QTextStream &out, QTextStream &err) {
    const QString file = QDir(dataDir).filePath(QLatin1String(store::Database::kFileName));
    // Tested before opened() is called on the folder, so a folder with no store file is refused
    // instead of being opened.
    if (!QFile::exists(file)) {
        err << QStringLiteral("数据文件夹 %1 中没有数据库文件 %2，没有可复制的数据。")
                   .arg(shownFolder(dataDir), QLatin1String(store::Database::kFileName))
            << Qt::endl;
        return kRefused;
    }
    // Both sides go through opened(), so each is upgraded to the current columns before anything
    // is copied.
    const auto source = opened(dataDir, {});
    const auto target = opened(dataDir, m_server);
    try {
        copyInto(*source, *target, QStringLiteral("服务器上的数据库 %1").arg(m_server.shown()));
    } catch (const store::Error &error) {
        // Only a Failure gets the extra note about numbers and dates. Any other kind, such as the
        // BadValue of a target that already holds records, is rethrown for runUnopened() to print.
        if (error.kind() != store::Error::Kind::Failure)
            throw;
        // The server takes numbers and days only where the tables keep them.
        err << common::storeErrorText(QStringLiteral("复制数据库"), error) << Qt::endl
            << QStringLiteral("服务器上的数据没有改变。数据文件夹中的数据库可能有被程序以外的方式"
                              "改动过的数字或日期：rental check 会列出它们。")
            << Qt::endl;
        return kRefused;
    }
    out << QStringLiteral(
               "已把数据文件夹 %1 中的数据复制到服务器上的数据库 %2。要让这台电脑使用它，"
               "请运行 rental connect %2")
               .arg(shownFolder(dataDir), m_server.shown())
        << Qt::endl;
    return checked(*target, out);
}

// The new store file is made in a work folder of the data folder and takes its name only once
// it holds the whole copy.
int CopyStoreCommand::fromServer(const QString &dataDir, QTextStream &out, QTextStream &err) {
    const QString file = QDir(dataDir).filePath(QLatin1String(store::Database::kFileName));
    // QFile::exists follows links, so a link whose target is missing reads as absent. isSymLink
    // still catches it, so the rename never lands on a link.
    if (QFile::exists(file) || QFileInfo(file).isSymLink()) {
        err << QStringLiteral("数据文件夹 %1 中已经有数据库文件 %2，复制不会覆盖它：请复制到另一个"
                              "数据文件夹。")
                   .arg(shownFolder(dataDir), QLatin1String(store::Database::kFileName))
            << Qt::endl;
        return kRefused;
    }
    const auto source = opened(dataDir, m_server);
    // The work folder sits inside the data folder, so the later rename stays within it.
    // QTemporaryDir removes the folder, and whatever is left in it, when `work` goes out of scope
    // on every return below.
    QTemporaryDir work(QDir(dataDir).filePath(QStringLiteral(".copy-XXXXXX")));
    if (!work.isValid()) {
        err << QStringLiteral("无法在数据文件夹 %1 中写入（%2）")
                   .arg(shownFolder(dataDir), work.errorString())
            << Qt::endl;
        return kRefused;
    }
    {
        store::Database made(work.path());
        copyInto(*source, made, QStringLiteral("新的数据库文件"));
    }
    if (!QFile::rename(QDir(work.path()).filePath(QLatin1String(store::Database::kFileName)),
                       file)) {
        err << QStringLiteral("无法把复制的数据库放到 %1：请检查数据文件夹能否写入。")
                   .arg(shownFolder(file))
            << Qt::endl;
        return kRefused;
    }
    out << QStringLiteral("已把服务器上的数据库 %1 复制到数据文件夹 %2 中的数据库文件 %3。")
               .arg(m_server.shown(), shownFolder(dataDir),
                    QLatin1String(store::Database::kFileName))
        << Qt::endl;
    // The new file is opened in Inspect mode just for the check.
    store::Database target(dataDir, store::Database::Mode::Inspect);
    return checked(target, out);
}

} // namespace app
