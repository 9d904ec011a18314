#include "fixtures/throwawaypostgres.h"
#include "store/address.h"
#include "store/database.h"
#include "store/serverconnection.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Where a desk's store is: the data folder's file, or a database on a PostgreSQL server.
class AddressTest : public QObject {
    Q_OBJECT
  private slots:
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("parts"); // host|port|database|user|password|options
        QTest::addColumn<QString>("shown");
        QTest::newRow("server and database") << "postgresql://rental@yard-server/rental"
                                             << "yard-server|-1|rental|rental||connect_timeout=10"
                                             << "postgresql://rental@yard-server/rental";
        QTest::newRow("port and TLS")
            << "  postgres://desk@10.0.0.5:5433/yard?sslmode=require "
            << "10.0.0.5|5433|yard|desk||sslmode='require';connect_timeout=10"
            << "postgres://desk@10.0.0.5:5433/yard?sslmode=require";
        QTest::newRow("socket folder, own wait")
            << "postgresql://rental@/yard?host=/run/postgresql&connect_timeout=3"
            << "|-1|yard|rental||host='/run/postgresql';connect_timeout='3'"
            << "postgresql://rental@/yard?host=/run/postgresql&connect_timeout=3";
        QTest::newRow("password never shown") << "postgresql://desk:s%40cret@server/yard"
                                              << "server|-1|yard|desk|s@cret|connect_timeout=10"
                                              << "postgresql://desk@server/yard";
        QTest::newRow("quote in an option")
            << "postgresql://desk@server/yard?application_name=it's"
            << "server|-1|yard|desk||application_name='it\\'s';connect_timeout=10"
            << "postgresql://desk@server/yard?application_name=it's";
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(QString, parts);
        QFETCH(QString, shown);
        QString problem;
        const std::optional<store::Address> address = store::Address::parse(text, &problem);
        QVERIFY2(address, qPrintable(problem));
        QVERIFY(address->isServer());
        QCOMPARE(
            QStringList({address->host(), QString::number(address->port()), address->database(),
                         address->user(), address->password(), address->options().join(';')})
                .join('|'),
            parts);
        QCOMPARE(address->shown(), shown);
        QCOMPARE(address->text(), text.trimmed());
    }

    void refused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty") << " "
                               << "地址是空的";
        QTest::newRow("a file") << "/home/yard/rental.db"
                                << "只能使用 PostgreSQL 数据库";
        QTest::newRow("another server") << "mysql://desk@server/yard"
                                        << "只能使用 PostgreSQL 数据库";
        QTest::newRow("no database") << "postgresql://desk@server"
                                     << "地址中缺少数据库名";
        QTest::newRow("several hosts") << "postgresql://desk@a:1,b:2/yard"
                                       << "Invalid hostname";
        QTest::newRow("odd option") << "postgresql://desk@server/yard?ssl-mode=require"
                                    << "不认识的选项“ssl-mode”";
        QTest::newRow("semicolon") << "postgresql://desk@server/yard?options=-c%20a=1;b"
                                   << "选项 options 的值中不能有分号";
        QTest::newRow("password hidden in the message") << "postgresql://desk:secret@server"
                                                        << "postgresql://desk@server";
    }
    void refused() {
        QFETCH(QString, text);
        QFETCH(QString, why);
        QString problem;
        QVERIFY(!store::Address::parse(text, &problem));
        QVERIFY2(problem.contains(why), qPrintable(problem));
        QVERIFY2(problem.contains("postgresql://用户名@服务器[:端口]/数据库名"),
                 qPrintable(problem));
        QVERIFY(!problem.contains("secret"));
    }

    // The address kept in the data folder, readable by the desk's user only; keeping the store
    // file removes it.
    void keptInTheDataFolder() {
        QTemporaryDir dir;
        QString problem;
        QVERIFY(!store::keptAddress(dir.path(), &problem)->isServer());
        const auto address =
            store::Address::parse("postgresql://desk:pw@server/yard?sslmode=require", &problem);
        QCOMPARE(store::keepAddress(dir.path(), *address), QString());
        QFile file(dir.filePath("store.url"));
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther;
        QVERIFY(!(file.permissions() & others));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("postgresql://desk:pw@server/yard?sslmode=require\n"));
        QCOMPARE(store::keptAddress(dir.path(), &problem)->text(), address->text());

        QCOMPARE(store::keepAddress(dir.path(), store::Address()), QString());
        QVERIFY(!QFile::exists(dir.filePath("store.url")));
        QVERIFY(!store::keptAddress(dir.path(), &problem)->isServer());
    }

    void keptAddressThatIsNone() {
        QTemporaryDir dir;
        QFile file(dir.filePath("store.url"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("rental.db\n");
        file.close();
        QString problem;
        QVERIFY(!store::keptAddress(dir.path(), &problem));
        QVERIFY2(
            problem.startsWith(QStringLiteral("数据库地址文件 %1 中的数据库地址“rental.db”不能用")
                                   .arg(QDir::toNativeSeparators(file.fileName()))),
            qPrintable(problem));
    }

    void connectsToAServer() {
        ThrowawayPostgres server;
        if (const QString why = server.start(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const QString url = server.createDatabase("yard");
        const QString database = QUrl(url).path().mid(1);
        QString problem;
        {
            QSqlDatabase db =
                store::openServerConnection(*store::Address::parse(url, &problem), "reached");
            QSqlQuery query(db);
            QVERIFY(query.exec("SELECT current_database()") && query.next());
            QCOMPARE(query.value(0).toString(), database);
        }
        QSqlDatabase::removeDatabase("reached");

        const QString elsewhere = QString(url).replace('/' + database + '?', "/nosuch?");
        try {
            store::openServerConnection(*store::Address::parse(elsewhere, &problem), "refused");
            QFAIL("connected to a database that does not exist");
        } catch (const store::Error &error) {
            QVERIFY2(error.message().startsWith(
                         QStringLiteral("无法连接数据库服务器上的数据 %1：").arg(elsewhere)),
                     qPrintable(error.message()));
            QVERIFY2(error.message().contains("nosuch"), qPrintable(error.message()));
        }
        QVERIFY(!QSqlDatabase::contains("refused"));
    }
};

QTEST_GUILESS_MAIN(AddressTest)
#include "tst_address.moc"
