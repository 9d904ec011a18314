/*
 * Exercises login through a real LoginWindow built over a fresh TempStore in each test. Outcomes
 * are read from the loggedIn and quitRequested signals, from Session, and from the sbpass table
 * and options in the store. ScriptedMessagesGuard captures message boxes, so tests count or
 * compare them instead of blocking on them. init logs out before every test so no earlier session
 * can satisfy a later check. Beyond login, the file checks that opening the window empties the
 * work tables and runs housekeeping, the start and setup cleanup routines, and single-instance
 * claiming of a data folder.
 */
#include "common/core/session.h"
#include "common/core/settings.h"
#include "common/messages.h"
#include "fixtures/storebackend.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "shell/core/housekeeping.h"
#include "shell/core/login.h"
#include "shell/core/passwordhash.h"
#include "shell/loginwindow.h"
#include "shell/singleinstance.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using common::ScriptedMessagesGuard;

// The login window through its real controls, with message boxes answered by the seam.
class LoginTest : public QObject {
    Q_OBJECT
  private:
    struct Window {
        // Shows the window, then looks its controls up by object name; findChild returns null when
        // a name no longer matches, and every test dereferences these pointers.
        explicit Window(store::Database &db) : login(db) {
            login.show();
            names = login.findChild<QComboBox *>("combobox1");
            password = login.findChild<QLineEdit *>("Edit1");
            ok = login.findChild<QPushButton *>("BitBtn1");
        }
        // Types the password and presses Enter, as a user does.
        void enter(const QString &text) {
            // Clearing first makes each call independent of whatever the previous attempt left in
            // the field.
            password->clear();
            QTest::keyClicks(password, text);
            // Submits with Return rather than clicking ok, so Enter in the password field is
            // covered as a way to log in.
            QTest::keyClick(password, Qt::Key_Return);
        }
        shell::LoginWindow login;
        QComboBox *names;
        QLineEdit *password;
        QPushButton *ok;
    };

  private slots:
    // Checks the store backend once, before any test runs.
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    // Session is global state; logging out before each test keeps an earlier login from passing a
    // later check of Session::right().
    void init() { common::Session::logOut(); }

    // A fresh store holds the single account 管理员 with password 1 and right 管理; with one account
    // the name list stays disabled and empty, and the password alone decides.
    void oneAccountAsksOnlyThePassword() {
        TempStore temp;
        ScriptedMessagesGuard messages;
        Window w(temp.db());
        QCOMPARE(w.login.windowTitle(), QStringLiteral("岚岳软件开发中心-密码输入窗口"));
        QVERIFY(!w.names->isEnabled());
        QCOMPARE(w.names->count(), 0);
        QSignalSpy loggedIn(&w.login, &shell::LoginWindow::loggedIn);
        w.enter("1");
        QCOMPARE(loggedIn.count(), 1);
        QCOMPARE(loggedIn[0][0].toString(), QStringLiteral("管理员"));
        QCOMPARE(common::Session::right(), QStringLiteral("管理"));
        // A successful login shows no message box at all.
        QVERIFY(messages->shown.isEmpty());
    }

    void severalAccountsNeedNameAndPassword() {
        TempStore temp;
        temp.addAccount("张三", "录入", "7");
        temp.addAccount("李四", "查询", "7");
        ScriptedMessagesGuard messages;
        Window w(temp.db());
        QVERIFY(w.names->isEnabled());
        // Three names: 管理员 from the fresh store plus the two accounts added above.
        QCOMPARE(w.names->count(), 3);
        QCOMPARE(w.names->currentIndex(), 0); // position stored by the installation

        QSignalSpy loggedIn(&w.login, &shell::LoginWindow::loggedIn);
        w.enter("7"); // 管理员's password is 1: two accounts share 7, but not this one
        // A password that fits some other account is not enough; it must fit the selected name.
        QCOMPARE(loggedIn.count(), 0);
        w.names->setCurrentIndex(2);
        w.enter("7");
        QCOMPARE(loggedIn.count(), 1);
        QCOMPARE(loggedIn[0][0].toString(), QStringLiteral("李四"));
        QCOMPARE(common::Session::right(), QStringLiteral("查询"));
        // Option a4 now holds the index of the name that logged in, here 2; rememberedPosition
        // reads such a value back.
        QCOMPARE(common::option(temp.db(), "a4").toString(), QStringLiteral("2"));
    }

    // A password kept in clear is replaced by its hash at its first successful login, and the
    // next login takes the hash; a failed login changes nothing.
    void loginHashesAClearPassword_data() {
        QTest::addColumn<bool>("byName");
        QTest::newRow("password only") << false;
        QTest::newRow("name and password") << true;
    }
    // Each row logs in twice on fresh windows over the same store: the first pass finds the clear
    // password, the second finds the hash written by the first.
    void loginHashesAClearPassword() {
        QFETCH(bool, byName);
        TempStore temp;
        if (byName)
            temp.addAccount("张三", "录入", "7");
        const QString password = byName ? "7" : "1";
        const QString account = byName ? "张三" : "管理员";
        const auto stored = [&](const QString &name) {
            return temp.db().scalar("SELECT passa FROM sbpass WHERE namea=?", {name}).toString();
        };
        ScriptedMessagesGuard messages;
        for (int login = 0; login < 2; ++login) {
            Window w(temp.db());
            if (byName)
                w.names->setCurrentIndex(1);
            QSignalSpy loggedIn(&w.login, &shell::LoginWindow::loggedIn);
            w.enter("8");
            // True only on the first pass: the wrong "8" leaves the clear value untouched, and by
            // the second pass the column already holds a hash.
            QCOMPARE(stored(account) == password, login == 0);
            w.enter(password);
            QCOMPARE(loggedIn.count(), 1);
            QCOMPARE(loggedIn[0][0].toString(), account);
            QVERIFY(shell::passwords::isHash(stored(account)));
            QVERIFY(shell::passwords::matches(stored(account), password));
        }
        if (byName)
            QCOMPARE(stored("管理员"), QStringLiteral("1")); // not used, so kept as it was
        // The stored hash is no password.
        shell::LoginGate gate(temp.db());
        // Offering the stored hash itself as the password gives TryAgain, so the hash is not
        // accepted as clear text.
        QCOMPARE(gate.attempt(account, stored(account)).outcome,
                 shell::LoginGate::Outcome::TryAgain);
    }

    void rememberedPosition_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("selected");
        QTest::newRow("last user") << "1" << 1;
        // "5" lies past the two-name list, so no name is selected and the index is -1.
        QTest::newRow("beyond the list") << "5" << -1;
    }

    void rememberedPosition() {
        QFETCH(QString, stored);
        QFETCH(int, selected);
        TempStore temp;
        temp.addAccount("张三", "录入", "7");
        common::setOption(temp.db(), "a4", stored);
        Window w(temp.db());
        QCOMPARE(w.names->currentIndex(), selected);
    }

    void noNameChosenFails() {
        TempStore temp;
        temp.addAccount("张三", "录入", "1");
        // A null a4 leaves no name selected, so even 张三's correct password fails, with exactly one
        // message.
        common::setOption(temp.db(), "a4", QVariant());
        ScriptedMessagesGuard messages;
        Window w(temp.db());
        QCOMPARE(w.names->currentIndex(), -1);
        w.enter("1");
        QCOMPARE(messages->shown.size(), 1);
    }

    // The first two failures each clear the field and show how many tries remain; the third emits
    // quitRequested without a third message, as the two-item list shows.
    void threeFailuresEndTheProgram() {
        TempStore temp;
        ScriptedMessagesGuard messages;
        Window w(temp.db());
        QSignalSpy quit(&w.login, &shell::LoginWindow::quitRequested);
        w.enter("9");
        QCOMPARE(w.password->text(), QString());
        w.enter("8");
        QCOMPARE(quit.count(), 0);
        w.enter("7");
        QCOMPARE(quit.count(), 1);
        QCOMPARE(messages->shown, QStringList({"密码输入错误！还有2次机会,请重新输入！",
                                               "密码输入错误！还有1次机会,请重新输入！"}));
    }

    void injectionIsJustAWrongPassword_data() {
        QTest::addColumn<int>("accounts");
        QTest::newRow("password only") << 1;
        QTest::newRow("name and password") << 2;
    }

    // Both quote styles of an always-true SQL condition count as one wrong password each, one
    // message apiece, and the account count stays at its starting value.
    void injectionIsJustAWrongPassword() {
        QFETCH(int, accounts);
        TempStore temp;
        if (accounts == 2)
            temp.addAccount("张三", "录入", "7");
        ScriptedMessagesGuard messages;
        Window w(temp.db());
        QSignalSpy loggedIn(&w.login, &shell::LoginWindow::loggedIn);
        w.enter("\" or \"\"=\"");
        w.enter("' or ''='");
        QCOMPARE(loggedIn.count(), 0);
        QCOMPARE(messages->shown.size(), 2);
        QCOMPARE(temp.db().scalar("SELECT count(*) FROM sbpass").toInt(), accounts);
    }

    // Every work table gets a leftover row before the window opens; constructing the window must
    // leave them all empty.
    void workTablesAreEmptyAtLogin() {
        TempStore temp;
        auto &db = temp.db();
        for (const QString &table : store::schema::workTables)
            db.exec("INSERT INTO " + table + " (khm) VALUES ('上次')");
        Window w(db);
        for (const QString &table : store::schema::workTables)
            QCOMPARE(db.scalar("SELECT count(*) FROM " + table).toInt(), 0);
    }

    // A store the upgrade cannot handle shows the store's error and skips the rest.
    void failingHousekeepingShowsTheError() {
        // Removing both copies of czbhz makes housekeeping fail: one message appears, and the row
        // placed in czbtem survives.
        TempStore temp;
        // The connection's copy and the stored table.
        temp.db().exec(temp.db().isServer() ? "DROP TABLE pg_temp.czbhz" : "DROP TABLE temp.czbhz");
        temp.db().exec("DROP TABLE " + temp.db().dialect().storedTable("czbhz"));
        temp.db().exec("INSERT INTO czbtem (khm) VALUES ('上次')");
        ScriptedMessagesGuard messages;
        Window w(temp.db());
        QCOMPARE(messages->shown.size(), 1);
        QCOMPARE(temp.db().scalar("SELECT count(*) FROM czbtem").toInt(),
                 1); // emptying is all or nothing
    }

    // Leftover files and an installer folder are created; after both cleanups only rental.db
    // remains on a file store, and nothing remains on a server store.
    void startAndSetUpCleanUp() {
        TempStore temp;
        auto &db = temp.db();
        const QDir dir(temp.dir());
        for (const char *name : {"czb.px", "sp1.val", "srf.fam", "dwm.tv", "sbsoftnow.exe",
                                 "lqsetup.exe", "FOXUSER.DBF"})
            QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
        dir.mkpath("lq_setup/sub");
        // The added column shows that czbtem1 is rebuilt to czbtem's current columns rather than
        // to a fixed list.
        db.addColumn("czbtem", "extra", store::ColumnType::Float);

        shell::cleanUpAtStart(db);
        shell::cleanUpSetup(db);
        QCOMPARE(dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                 db.isServer() ? QStringList() : QStringList({"rental.db"}));
        QCOMPARE(db.columns("czbtem1"), db.columns("czbtem"));
        // Option a2 is "delsetupfile" after the installer folder was removed, and "已经使用" once a
        // later run finds none.
        QCOMPARE(common::option(db, "a2").toString(), QStringLiteral("delsetupfile"));

        shell::cleanUpSetup(db); // a later start finds no installer folder
        QCOMPARE(common::option(db, "a2").toString(), QStringLiteral("已经使用"));
    }

    // A second start on the same folder, here reached through a symbolic link, brings the first
    // forward and does not run; another folder runs on its own.
    void secondStartBringsTheFirstForward() {
        // The first instance claims the folder and listens; the second, reaching the same folder
        // through the link, is refused and asks the first to come forward.
        TempStore temp;
        shell::SingleInstance first(temp.dir());
        QVERIFY(first.takeFolder());
        first.listen();
        QSignalSpy forward(&first, &shell::SingleInstance::activationRequested);
        QTemporaryDir links;
        const QString link = QDir(links.path()).filePath("data");
        QVERIFY(QFile::link(temp.dir(), link));
        shell::SingleInstance second(link);
        QVERIFY(!second.takeFolder());
        // Waits up to 2000 ms for the activation request to arrive at the first instance.
        QVERIFY(forward.wait(2000));
        TempStore other;
        // A different folder is claimed even while the first instance still holds its own.
        QVERIFY(shell::SingleInstance(other.dir()).takeFolder());
    }
};

RENTAL_TEST_MAIN(LoginTest)
#include "tst_login.moc"
