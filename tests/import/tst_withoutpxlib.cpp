// Built without pxlib, the import says so and leaves the store as it was.

#include "fixtures/files.h"
#include "fixtures/tempstore.h"
#include "import/core/importtables.h"

#include <QTest>

class WithoutPxlibTest : public QObject {
    Q_OBJECT

  private slots:
    void importSaysItIsUnavailable() {
        TempStore store;
        const QByteArray before = storeChecksum(store.dir());
        // The store's own folder serves as the source folder; the refusal text is compared whole,
        // and the checksum shows that nothing was written either way.
        const importer::ImportResult result = importer::importTables(store.dir(), store.db());
        QVERIFY(!result.ok);
        QCOMPARE(result.message,
                 QStringLiteral("无法导入：本程序编译时没有 pxlib（Debian 软件包 pxlib-dev），"
                                "不能读取 Paradox 数据表文件。没有写入任何数据。"));
        QCOMPARE(storeChecksum(store.dir()), before);
    }
};

QTEST_GUILESS_MAIN(WithoutPxlibTest)
#include "tst_withoutpxlib.moc"
