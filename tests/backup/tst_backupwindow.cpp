/*
 * Drives the backup window only through its named child controls. Scripted guards stand in for the
 * file dialogs and message boxes, so each test sets the names chosen and the answers given. Each
 * test then checks the messages shown, what a temporary folder holds, and the store's rows. Every
 * test runs logged in as 管理员 with a fixed clock, so proposed names and the right in force are
 * known in advance. PointerNoting and PaintCounter together record, for every message, the pointer
 * shape and how often the window had painted.
 */
#include "backup/backupwindow.h"
#include "backup/core/makebackup.h"
#include "backup/core/restorebackup.h"
#include "backupfixture.h"
#include "common/core/clock.h"
#include "common/core/session.h"
#include "common/filedialogs.h"
#include "common/messages.h"
#include "fixtures/controls.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using common::ScriptedFileDialogsGuard;
using common::ScriptedMessagesGuard;

namespace {

// These texts are compared with what the scripted messages record, so a change of wording in the
// window must be made here too.
const QString kDone = QStringLiteral("数据已备份完毕！");
const QString kFailed = QStringLiteral("数据备份失败！");
const QString kRestored = QStringLiteral("数据已恢复完毕！");
const QString kNotRestored = QStringLiteral("数据恢复失败！");
const QString kOverwrite = QStringLiteral("备份文件已经存在,是否覆盖？？");
const QString kPackRetry = QStringLiteral("以独占方式打开数据库时,出现错误---重试否?");
// Given as the retry callback to makeBackup, so packing gives up at once instead of waiting for
// the store.
const auto neverRetry = [] { return false; };

// qFatal stops the whole run with the missing caption named, instead of crashing later on a null
// pointer.
QRadioButton *radio(const QWidget &window, const char *group, const QString &caption) {
    for (QRadioButton *item : child<QGroupBox>(&window, group)->findChildren<QRadioButton *>())
        if (item->text() == caption)
            return item;
    qFatal("%s has no item %s", group, qPrintable(caption));
}

// Checked items carry " *", so a single comparison checks both the captions and which one is
// selected, for example {"备份 *", "恢复"}.
QStringList captions(const QWidget &window, const char *group) {
    QStringList texts;
    for (QRadioButton *item : child<QGroupBox>(&window, group)->findChildren<QRadioButton *>())
        texts << item->text() + (item->isChecked() ? QStringLiteral(" *") : QString());
    return texts;
}

void press(const QWidget &window, const char *button) {
    // click() emits its signal synchronously, so the backup or restore, with its scripted dialogs
    // and messages, has finished when press returns.
    child<QPushButton>(&window, button)->click();
}

bool pictureOptionShown(const QWidget &window) {
    // isVisibleTo answers relative to the window, so the group box's own visibility is checked
    // regardless of where the window stands.
    return child<QGroupBox>(&window, "check2")->isVisibleTo(&window);
}

// Sending WindowActivate directly makes the window look at the picture folder again, without
// depending on the platform activating it.
void activate(QWidget &window) {
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activation);
}

// A backup archive the other ZIP tools accept as whole.
bool isWholeArchive(const QString &path) {
    // Quiet test mode; the exit code is 0 only when every entry decrypts and passes its check.
    return runTool("unzip", {"-P", "qmzipguard", "-tq", path}).exitCode == 0;
}

QList<store::Row> materials(store::Database &db) {
    // Ordered by rowid, so two snapshots compare row for row, before and after a restore.
    return db.rows("SELECT namea, dj FROM sp1 ORDER BY rowid");
}

QStringList entriesOf(const QString &folder) {
    // Hidden entries are included, so any leftover lock or temporary file would show up in the
    // comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Notes, with every message, the pointer shown and how often the window had been painted.
class PointerNoting : public common::ScriptedMessages {
  public:
    // pointers and paintings grow together, one entry per message. painted is raised by a
    // PaintCounter that holds a reference to it.
    QList<Qt::CursorShape> pointers;
    QList<int> paintings;
    int painted = 0;

    // Both message kinds are noted before the scripted behaviour runs, so the note records the
    // state at the moment the message appears.
    void remind(const QString &text) override {
        note();
        ScriptedMessages::remind(text);
    }
    bool ask(const QString &title, const QString &text) override {
        note();
        return ScriptedMessages::ask(title, text);
    }

  private:
    void note() {
        const QCursor *pointer = QApplication::overrideCursor();
        // With no override cursor the note reads ArrowCursor, which is how the message after the
        // busy phase shows that the pointer came back.
        pointers << (pointer ? pointer->shape() : Qt::ArrowCursor);
        paintings << painted;
    }
};

// Counts a window's paintings into the messages' notes.
class PaintCounter : public QObject {
  public:
    // Only a reference to the count is held, so the counter must be destroyed before the int it
    // raises.
    explicit PaintCounter(int &count) : m_count(count) {}
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++m_count;
        // Returning false lets every paint event still reach the window.
        return false;
    }

  private:
    int &m_count;
};

} // namespace

// The backup window, through its controls: what it offers, the names and questions of a backup,
// the confirmation of a restore, the messages, and the right in force after a restore.
class BackupWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        common::Session::logIn(QStringLiteral("管理员"), QStringLiteral("管理"));
        // With the clock fixed at 2024-03-07, the proposed archive name ends in 20240307. Logging
        // in gives the right 管理, against which the restore tests check.
        common::Clock::set(QDateTime(QDate(2024, 3, 7), QTime(9, 30)));
    }
    // An empty QDateTime is set after each test, so the fixed time does not carry over.
    void cleanup() { common::Clock::set({}); }

    void frame() {
        TempStore temp;
        backup::BackupWindow window(temp.db());
        window.show();
        QCOMPARE(window.objectName(), QStringLiteral("sbrestor"));
        QCOMPARE(window.windowTitle(), QStringLiteral("岚岳软件开发中心-数据备份与恢复系统"));
        QCOMPARE(child<QLabel>(&window, "Label4")->text(), QStringLiteral("数据备份与恢复系统"));
        QCOMPARE(child<QGroupBox>(&window, "check1")->title(), QStringLiteral("请选择操作类型"));
        QCOMPARE(captions(window, "check1"), (QStringList{"备份 *", "恢复"}));
        QCOMPARE(child<QGroupBox>(&window, "check2")->title(),
                 QStringLiteral("请选择图片备份和恢复方式"));
        QCOMPARE(captions(window, "check2"), (QStringList{"不选择图片 *", "选择图片"}));
        QCOMPARE(child<QPushButton>(&window, "btn_close")->text(), QStringLiteral("退出(&X)"));
        QCOMPARE(child<QLabel>(&window, "Label5")->text(),
                 QStringLiteral("说明：数据备份工作必须经常进行，这样可以防止因病毒或其它原因导致硬"
                                "盘损坏而永久性地丢失数据。"));
        QCOMPARE(child<QLabel>(&window, "Label14")->text(),
                 QStringLiteral("本系统所备份的文件为加密文件，复制将无法恢复，必须从原备份数据的路"
                                "径下进行数据恢复。"));

        // The button follows the operation.
        auto *run = child<QPushButton>(&window, "btn3");
        QCOMPARE(run->text(), QStringLiteral("备份(&B)"));
        // Switching the operation relabels the run button in place, both ways.
        radio(window, "check1", "恢复")->click();
        QCOMPARE(run->text(), QStringLiteral("恢复(&R)"));
        radio(window, "check1", "备份")->click();
        QCOMPARE(run->text(), QStringLiteral("备份(&B)"));

        // Escape must leave the window open; only the close button hides it.
        QTest::keyClick(&window, Qt::Key_Escape); // no way out but 退出(&X)
        QVERIFY(window.isVisible());
        press(window, "btn_close");
        QVERIFY(!window.isVisible());
    }

    void pictureOptionFollowsTheFolder_data() {
        // "" creates nothing. Only a real folder shows the option; a plain file with that name
        // does not.
        QTest::addColumn<QString>("phot"); // what the data folder holds under that name
        QTest::addColumn<bool>("shown");
        QTest::newRow("no picture folder") << "" << false;
        QTest::newRow("picture folder") << "folder" << true;
        QTest::newRow("a file of that name") << "file" << false;
    }
    void pictureOptionFollowsTheFolder() {
        QFETCH(QString, phot);
        QFETCH(bool, shown);
        TempStore temp;
        const QString path = QDir(temp.dir()).filePath("phot");
        if (phot == "folder")
            QVERIFY(QDir().mkpath(path));
        if (phot == "file")
            QVERIFY(writeFile(path, "not a folder"));
        backup::BackupWindow window(temp.db());
        window.show();
        QCOMPARE(pictureOptionShown(window), shown);
    }

    // The folder may come or go while the window is open; a hidden option chooses no pictures.
    void pictureOptionIsLookedAtOnActivation() {
        TempStore temp;
        const QString path = QDir(temp.dir()).filePath("phot");
        QVERIFY(QDir().mkpath(path));
        backup::BackupWindow window(temp.db());
        window.show();
        radio(window, "check2", "选择图片")->click();

        // After the folder is removed, activation hides the option and falls back to 不选择图片. When
        // the folder comes back, the option shows again, but the earlier choice is not restored.
        QVERIFY(QDir(path).removeRecursively());
        activate(window);
        QVERIFY(!pictureOptionShown(window));
        QCOMPARE(captions(window, "check2"), (QStringList{"不选择图片 *", "选择图片"}));

        QVERIFY(QDir().mkpath(path));
        activate(window);
        QVERIFY(pictureOptionShown(window));
        QCOMPARE(captions(window, "check2"), (QStringList{"不选择图片 *", "选择图片"}));
    }

    // The data folder's name and the clock's date 2024-03-07: <name>20240307, in the data folder.
    void proposesFolderNameAndDate() {
        TempStore temp;
        // The expected start name is the data folder's path plus its own name and the date, for
        // example <dir>/<name>20240307, without an extension.
        const QString proposed = QDir(temp.dir()).filePath(QDir(temp.dir()).dirName() + "20240307");
        ScriptedFileDialogsGuard dialogs;
        dialogs->names << proposed; // accepted as proposed
        ScriptedMessagesGuard messages;
        backup::BackupWindow window(temp.db());
        press(window, "btn3");

        QCOMPARE(dialogs->requests.size(), 1);
        QCOMPARE(dialogs->requests[0].start, proposed);
        QCOMPARE(dialogs->requests[0].filters, QStringLiteral("文件类型:(*.zip)"));
        QVERIFY(!dialogs->requests[0].asksBeforeReplacing); // the window asks itself
        QCOMPARE(messages->shown, QStringList{kDone});
        // The dialog returns the name without ".zip"; the window appends it.
        QVERIFY(isWholeArchive(proposed + ".zip"));
        QVERIFY(child<QPushButton>(&window, "btn3")->isEnabled());
    }

    // Names chosen in a folder that may already hold x.zip ("earlier"); `files` is what the
    // folder holds afterwards, `archive` the file that holds a new archive.
    void backupNamesAndQuestion_data() {
        QTest::addColumn<QString>("chosen"); // empty: the dialog is cancelled
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("archive");
        // In these rows the window normalises the chosen name to x.zip when the extension is .zip
        // in either case, or missing.
        QTest::newRow(".zip") << "x.zip" << false << QList<bool>() << QStringList{kDone}
                              << QStringList{"x.zip"} << "x.zip";
        QTest::newRow(".ZIP") << "x.ZIP" << false << QList<bool>() << QStringList{kDone}
                              << QStringList{"x.zip"} << "x.zip";
        QTest::newRow("no extension") << "x" << false << QList<bool>() << QStringList{kDone}
                                      << QStringList{"x.zip"} << "x.zip";
        // ".Zip" is not taken as the extension, so the file becomes x.Zip.zip beside the earlier
        // x.zip, and no overwrite question is asked.
        QTest::newRow(".Zip is kept and gains .zip: no question")
            << "x.Zip" << true << QList<bool>() << QStringList{kDone}
            << QStringList{"x.Zip.zip", "x.zip"} << "x.Zip.zip";
        QTest::newRow("taken, replaced")
            << "x.zip" << true << QList<bool>{true} << QStringList{kOverwrite, kDone}
            << QStringList{"x.zip"} << "x.zip";
        // Answering no leaves the earlier x.zip and writes nothing, so `archive` is empty and no
        // archive check runs.
        QTest::newRow("taken, kept") << "x.ZIP" << true << QList<bool>{false}
                                     << QStringList{kOverwrite} << QStringList{"x.zip"} << "";
        QTest::newRow("dialog cancelled")
            << "" << true << QList<bool>() << QStringList() << QStringList{"x.zip"} << "";
        // A folder that does not exist gives the failure message and leaves `out` empty.
        QTest::newRow("folder missing") << "absent/x.zip" << false << QList<bool>()
                                        << QStringList{kFailed} << QStringList() << "";
    }
    void backupNamesAndQuestion() {
        QFETCH(QString, chosen);
        QFETCH(bool, earlier);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, files);
        QFETCH(QString, archive);
        TempStore temp;
        QTemporaryDir out;
        if (earlier)
            QVERIFY(writeFile(out.filePath("x.zip"), "earlier"));
        ScriptedFileDialogsGuard dialogs;
        // With no scripted name, the save dialog behaves as cancelled.
        if (!chosen.isEmpty())
            dialogs->names << out.filePath(chosen);
        ScriptedMessagesGuard messages;
        messages->answers = answers;
        backup::BackupWindow window(temp.db());
        press(window, "btn3");

        QCOMPARE(messages->shown, shown);
        QCOMPARE(entriesOf(out.path()), files);
        if (!archive.isEmpty())
            QVERIFY(isWholeArchive(out.filePath(archive)));
        // Every row that does not replace x.zip must leave its earlier bytes untouched.
        if (earlier && archive != "x.zip")
            QCOMPARE(readFile(out.filePath("x.zip")), QByteArray("earlier"));
    }

    void picturesGoBesideTheArchive() {
        TempStore temp;
        QVERIFY(writeFile(QDir(temp.dir()).filePath("phot/a.jpg"), "picture a"));
        QTemporaryDir out;
        ScriptedFileDialogsGuard dialogs;
        dialogs->names << out.filePath("x.zip");
        ScriptedMessagesGuard messages;
        backup::BackupWindow window(temp.db());
        window.show();
        radio(window, "check2", "选择图片")->click();
        press(window, "btn3");
        QCOMPARE(messages->shown, QStringList{kDone});
        // Pictures from the data folder's phot go to x + "phot" beside the archive.
        QCOMPARE(filesUnder(out.filePath("xphot")), (Files{{"a.jpg", "picture a"}}));
    }

    // A result still being read keeps the store from being packed; giving up still reports the
    // backup, which is complete.
    void packingAsksUnderItsOwnTitle() {
        TempStore temp;
        temp.db().execBatch("INSERT INTO czb (khm, a1) VALUES (?, ?)",
                            {{QStringLiteral("甲"), 1}, {QStringLiteral("乙"), 2}});
        // An unfinished query keeps the store busy, so packing asks whether to retry. The scripted
        // false gives up, and the backup is still reported as done.
        QSqlQuery reading = temp.db().exec("SELECT a1 FROM czb");
        QVERIFY(reading.next());
        QTemporaryDir out;
        ScriptedFileDialogsGuard dialogs;
        dialogs->names << out.filePath("x.zip");
        ScriptedMessagesGuard messages;
        messages->answers = {false};
        backup::BackupWindow window(temp.db());
        press(window, "btn3");
        QCOMPARE(messages->shown, (QStringList{kPackRetry, kDone}));
        QCOMPARE(messages->titles, (QStringList{"数据库错误", "提醒您!!"}));
        QVERIFY(isWholeArchive(out.filePath("x.zip")));
    }

    // The backup runs under the busy pointer, over the window painted anew once the save dialog
    // has gone: a question asked meanwhile finds both; the result comes with the usual pointer.
    void backupShowsItIsBusy() {
        TempStore temp;
        temp.db().execBatch("INSERT INTO czb (khm, a1) VALUES (?, ?)", {{QStringLiteral("甲"), 1}});
        QSqlQuery reading = temp.db().exec("SELECT a1 FROM czb");
        QVERIFY(reading.next()); // packing then asks
        QTemporaryDir out;
        ScriptedFileDialogsGuard dialogs;
        dialogs->names << out.filePath("x.zip");
        common::SeamGuard<PointerNoting> messages;
        messages->answers = {false};
        backup::BackupWindow window(temp.db());
        window.show();
        // Waiting until the window is exposed makes the first paints happen before the counter is
        // installed. paintings.first() > 0 then proves the window repainted after the dialog and
        // before the first question.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PaintCounter counter(messages->painted);
        window.installEventFilter(&counter);
        press(window, "btn3");
        QCOMPARE(messages->shown, (QStringList{kPackRetry, kDone}));
        QCOMPARE(messages->pointers, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor}));
        QVERIFY(messages->paintings.first() > 0);
        // The override cursor must be gone once the backup ends, even after the retry question.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void restoreAsksWithTheArchiveTime_data() {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("cutShort");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("restored");
        // The archive file was last written at 14:05:09; archive times resolve two seconds.
        const QString question = QStringLiteral(
            "您现在恢复的是[2024-03-07 14:05:08]备份的数据，\n系统将覆盖当前数据，是否确定？");
        QTest::newRow("confirmed")
            << true << true << false << QStringList{question, kRestored} << true;
        // A refusal shows only the question and leaves the changed rows in place.
        QTest::newRow("declined") << true << false << false << QStringList{question} << false;
        // Cutting the archive in half passes the question, then fails the restore.
        QTest::newRow("archive cut short")
            << true << true << true << QStringList{question, kNotRestored} << false;
        QTest::newRow("dialog cancelled") << false << true << false << QStringList() << false;
    }
    void restoreAsksWithTheArchiveTime() {
        QFETCH(bool, chosen);
        QFETCH(bool, confirmed);
        QFETCH(bool, cutShort);
        QFETCH(QStringList, shown);
        QFETCH(bool, restored);
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO sp1 (namea, dj) VALUES (?, ?)", {QStringLiteral("钢管"), 0.5});
        QTemporaryDir out;
        QVERIFY(backup::makeBackup(db, out.filePath("nightly"), false, neverRetry).ok);
        const QList<store::Row> backedUp = materials(db);
        db.exec("UPDATE sp1 SET dj = 0.9");
        const QList<store::Row> changed = materials(db);
        const QString archive = out.filePath("nightly.zip");
        // The truncation happens before the time is set, because writing the file would change its
        // modification time again.
        if (cutShort) {
            const QByteArray bytes = readFile(archive);
            QVERIFY(writeFile(archive, bytes.left(bytes.size() / 2)));
        }
        QFile file(archive);
        // setFileTime needs the file open; here it is opened for both reading and writing.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)),
                                 QFileDevice::FileModificationTime));
        file.close();

        ScriptedFileDialogsGuard dialogs;
        if (chosen)
            dialogs->names << archive;
        ScriptedMessagesGuard messages;
        messages->answers = {confirmed};
        backup::BackupWindow window(db);
        radio(window, "check1", "恢复")->click();
        press(window, "btn3");

        QCOMPARE(dialogs->requests.size(), 1);
        // The restore dialog starts in the data folder itself, not at a proposed name.
        QCOMPARE(dialogs->requests[0].start, temp.dir());
        QCOMPARE(dialogs->requests[0].filters, QStringLiteral("文件类型:(*.zip)"));
        QCOMPARE(messages->shown, shown);
        // Rows match the backup only when the restore went through; otherwise the 0.9 update
        // stays.
        QCOMPARE(materials(db), restored ? backedUp : changed);
    }

    // Pictures chosen and none beside the archive: the data comes back, and the box says that the
    // pictures did not.
    void restoreWithoutPicturesBesideTheArchive() {
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO sp1 (namea, dj) VALUES (?, ?)", {QStringLiteral("钢管"), 0.5});
        QVERIFY(writeFile(QDir(temp.dir()).filePath("phot/a.jpg"), "current picture"));
        QTemporaryDir out;
        QVERIFY(backup::makeBackup(db, out.filePath("nightly"), false, neverRetry).ok);
        const QList<store::Row> backedUp = materials(db);
        db.exec("UPDATE sp1 SET dj = 0.9");
        const QString archive = out.filePath("nightly.zip");

        ScriptedFileDialogsGuard dialogs;
        dialogs->names << archive;
        ScriptedMessagesGuard messages;
        messages->answers = {true};
        backup::BackupWindow window(db);
        window.show();
        radio(window, "check1", "恢复")->click();
        radio(window, "check2", "选择图片")->click();
        press(window, "btn3");

        // The question is built with restoreQuestion and archiveTime, so this test follows their
        // format. The result appends a note with the expected picture folder in native separators.
        QCOMPARE(messages->shown,
                 (QStringList{
                     backup::restoreQuestion(backup::archiveTime(archive)),
                     kRestored + QStringLiteral("\n备份文件旁没有图片文件夹 %1，图片没有"
                                                "恢复。如要恢复图片，请把图片文件夹放回备份"
                                                "文件旁，再恢复一次。")
                                     .arg(QDir::toNativeSeparators(out.filePath("nightlyphot")))}));
        QCOMPARE(materials(db), backedUp);
        // With no pictures beside the archive, the current picture folder is left as it was.
        QCOMPARE(readFile(QDir(temp.dir()).filePath("phot/a.jpg")), QByteArray("current picture"));
    }

    // The accounts of the restored store decide the right in force once the window closes; the
    // name stays.
    void rightAfterRestore_data() {
        QTest::addColumn<QString>("archived"); // how the archive's accounts differ
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("right");
        QTest::newRow("管理员 with the query right")
            << "UPDATE sbpass SET popedoma = '查询' WHERE namea = '管理员'" << true << "查询";
        QTest::newRow("no account of that name")
            << "UPDATE sbpass SET namea = '张三' WHERE namea = '管理员'" << true << "";
        QTest::newRow("restore declined")
            << "UPDATE sbpass SET namea = '张三' WHERE namea = '管理员'" << false << "管理";
    }
    void rightAfterRestore() {
        QFETCH(QString, archived);
        QFETCH(bool, confirmed);
        QFETCH(QString, right);
        TempStore other;
        // The accounts are changed in a separate store and backed up from there, so restoring
        // brings different accounts into `temp`.
        other.db().exec(archived);
        QTemporaryDir out;
        QVERIFY(backup::makeBackup(other.db(), out.filePath("accounts"), false, neverRetry).ok);

        TempStore temp;
        ScriptedFileDialogsGuard dialogs;
        dialogs->names << out.filePath("accounts.zip");
        ScriptedMessagesGuard messages;
        messages->answers = {confirmed};
        backup::BackupWindow window(temp.db());
        window.show();
        radio(window, "check1", "恢复")->click();
        press(window, "btn3");
        QCOMPARE(messages->shown.size(), confirmed ? 2 : 1);
        // The restore does not change the right while the window is open; it is applied on close.
        QCOMPARE(common::Session::right(), QStringLiteral("管理")); // until the window closes

        press(window, "btn_close");
        QCOMPARE(common::Session::userName(), QStringLiteral("管理员"));
        // An empty right means the restored accounts hold no 管理员. When the restore is declined, 管理
        // is kept.
        QCOMPARE(common::Session::right(), right);
    }
};

RENTAL_TEST_MAIN(BackupWindowTest)
#include "tst_backupwindow.moc"
