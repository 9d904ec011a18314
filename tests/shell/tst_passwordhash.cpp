#include "shell/core/passwordhash.h"

#include <QTest>

using namespace shell;

class PasswordHashTest : public QObject {
    Q_OBJECT

  private slots:
    // The published PBKDF2-HMAC-SHA-256 vectors (RFC 7914, section 11).
    void derivation_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("one round, two blocks")
            << QByteArray("passwd") << QByteArray("salt") << 1
            << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                          "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        QTest::newRow("80000 rounds")
            << QByteArray("Password") << QByteArray("NaCl") << 80000
            << QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                          "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    }
    void derivation() {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, expected);
        QCOMPARE(passwords::pbkdf2Sha256(password, salt, iterations, 64).toHex(), expected);
    }

    void storedFormHidesThePassword() {
        const QString first = passwords::hash(QStringLiteral("密码1"));
        const QString second = passwords::hash(QStringLiteral("密码1"));
        QVERIFY(passwords::isHash(first));
        QVERIFY(!first.contains(QStringLiteral("密码1")));
        QVERIFY2(first != second, "each hash has its own salt");
        QVERIFY(passwords::matches(first, QStringLiteral("密码1")));
        QVERIFY(passwords::matches(second, QStringLiteral("密码1")));
        QVERIFY(!passwords::matches(first, QStringLiteral("密码2")));
        QVERIFY(!passwords::matches(first, QString()));
    }

    // A password kept in clear (an imported table) still logs in, and only with itself; a value
    // that merely looks like a hash is a clear password.
    void clearPasswords_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same") << "1"
                              << "1" << true;
        QTest::newRow("other") << "1"
                               << "2" << false;
        QTest::newRow("prefix") << "12"
                                << "1" << false;
        QTest::newRow("empty typed") << "1"
                                     << "" << false;
        QTest::newRow("both empty") << ""
                                    << "" << true;
        QTest::newRow("hash-like") << "pbkdf2-sha256$x$y$z"
                                   << "pbkdf2-sha256$x$y$z" << true;
    }
    void clearPasswords() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        QVERIFY(!passwords::isHash(stored));
        QCOMPARE(passwords::matches(stored, typed), matches);
    }
};

QTEST_GUILESS_MAIN(PasswordHashTest)
#include "tst_passwordhash.moc"
