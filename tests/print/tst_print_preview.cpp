#include "common/filedialogs.h"
#include "print/previewview.h"
#include "print/previewwindow.h"

#include "common/messages.h"
#include "fixtures/testapp.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace print;

namespace {

PreparedReport pages(int count) {
    PreparedReport report;
    for (int page = 1; page <= count; ++page)
        report.pages << PreparedPage{
            QSizeF(595, 842),
            {{QRectF(28, 28, 300, 20), QStringLiteral("第%1页").arg(page), TextStyle{}}}};
    return report;
}

QPushButton *button(QWidget &window, const char *name) {
    auto *found = window.findChild<QPushButton *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no button %s", name);
    return found;
}

// The enabled state of 首页, 上一页, 下一页 and 尾页 as four digits.
QString pageButtonStates(QWidget &window) {
    QString states;
    for (const char *name : {"SpeedBut2", "SpeedBut1", "SpeedBut3", "SpeedBut4"})
        states += button(window, name)->isEnabled() ? u'1' : u'0';
    return states;
}

} // namespace

class PreviewWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // At any window size the whole page fits in view, centred; zoomed in, it scrolls.
    void pageFitsCentresAndScrolls_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(500, 400);
        QTest::newRow("tall") << QSize(700, 1000);
        QTest::newRow("large, as maximised") << QSize(1900, 1050);
    }
    void pageFitsCentresAndScrolls() {
        QFETCH(QSize, size);
        PreviewWindow window;
        window.setWindowState(Qt::WindowNoState);
        window.setReport(pages(2));
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PreviewView *view = window.view();
        view->fitToWindow();
        QCoreApplication::processEvents();

        QWidget *sheet = view->widget();
        const QRect room = view->viewport()->rect();
        QVERIFY2(room.contains(sheet->geometry()),
                 qPrintable(QStringLiteral("sheet %1,%2 %3x%4 in %5x%6")
                                .arg(sheet->x())
                                .arg(sheet->y())
                                .arg(sheet->width())
                                .arg(sheet->height())
                                .arg(room.width())
                                .arg(room.height())));
        QVERIFY(qAbs(sheet->geometry().center().x() - room.center().x()) <= 1);
        QVERIFY(qAbs(sheet->geometry().center().y() - room.center().y()) <= 1);

        view->setZoom(400);
        QCoreApplication::processEvents();
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QVERIFY(view->horizontalScrollBar()->maximum() > 0);
    }

    void buttonsAndHints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("shown");
        QTest::newRow("first") << "SpeedBut2"
                               << "首页(&1)"
                               << "显示第一页报表" << true;
        QTest::newRow("previous") << "SpeedBut1"
                                  << "上一页(&2)"
                                  << "显示上一页报表" << true;
        QTest::newRow("next") << "SpeedBut3"
                              << "下一页(&3)"
                              << "显示下一页报表" << true;
        QTest::newRow("last") << "SpeedBut4"
                              << "尾页(&4)"
                              << "显示最后一页报表" << true;
        QTest::newRow("zoom in") << "SpeedBut5"
                                 << "放大(&5)"
                                 << "放大当页报表" << true;
        QTest::newRow("zoom out") << "SpeedBut6"
                                  << "缩小(&6)"
                                  << "缩小当页报表" << true;
        QTest::newRow("open") << "BitBtn1"
                              << "打开报表(&O)"
                              << "打开报表文件" << true;
        QTest::newRow("save") << "BitBtn2"
                              << "保存报表(&S)"
                              << "保存当前报表到文件" << true;
        QTest::newRow("print") << "BitBtn3"
                               << "打印(&P)"
                               << "打印当前报表" << false;
        QTest::newRow("back") << "BitBtn4"
                              << "返回(&X)"
                              << "返回" << true;
    }

    void buttonsAndHints() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(bool, shown);
        PreviewWindow window;
        window.setReport(pages(1));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("岚岳软件开发中心通用预览窗口"));
        QVERIFY(window.isMaximized());
        auto *found = button(window, qPrintable(name));
        QCOMPARE(found->text(), caption);
        QCOMPARE(found->toolTip(), hint);
        QCOMPARE(found->isVisible(), shown);
        QCOMPARE(window.view()->toolTip(),
                 QStringLiteral("按住鼠标左键并移动可以移动页面,点击鼠标右键可以设置显示比例."));
    }

    void pageButtons_data() {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("states");
        QTest::newRow("one page") << 1 << QStringList{} << 0 << "0000";
        QTest::newRow("opened on the first of three") << 3 << QStringList{} << 0 << "0011";
        QTest::newRow("next") << 3 << QStringList{"SpeedBut3"} << 1 << "1111";
        QTest::newRow("next to the end")
            << 3 << QStringList{"SpeedBut3", "SpeedBut3"} << 2 << "1100";
        QTest::newRow("last") << 3 << QStringList{"SpeedBut4"} << 2 << "1100";
        QTest::newRow("last then previous")
            << 3 << QStringList{"SpeedBut4", "SpeedBut1"} << 1 << "1111";
        QTest::newRow("back to the first")
            << 3 << QStringList{"SpeedBut3", "SpeedBut1"} << 0 << "0011";
        QTest::newRow("last then first")
            << 3 << QStringList{"SpeedBut4", "SpeedBut2"} << 0 << "0011";
    }

    void pageButtons() {
        QFETCH(int, pageCount);
        QFETCH(QStringList, clicks);
        QFETCH(int, page);
        QFETCH(QString, states);
        PreviewWindow window;
        window.setReport(pages(pageCount));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const QString &name : clicks)
            QTest::mouseClick(button(window, qPrintable(name)), Qt::LeftButton);
        QCOMPARE(window.view()->currentPage(), page);
        QCOMPARE(pageButtonStates(window), states);
    }

    void keysTurnPages() {
        PreviewWindow window;
        window.setReport(pages(3));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(window.view(), Qt::Key_End);
        QCOMPARE(window.view()->currentPage(), 2);
        QCOMPARE(pageButtonStates(window), QStringLiteral("1100"));
        QTest::keyClick(window.view(), Qt::Key_PageUp);
        QCOMPARE(window.view()->currentPage(), 1);
    }

    void zoomStopsAtTwentyPercent() {
        PreviewWindow window;
        window.setReport(pages(1));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPushButton *zoomIn = button(window, "SpeedBut5");
        QPushButton *zoomOut = button(window, "SpeedBut6");
        window.view()->setZoom(90);
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        QCOMPARE(window.view()->zoom(), 110);
        for (int zoom : {90, 70, 50, 30}) {
            QTest::mouseClick(zoomOut, Qt::LeftButton);
            QCOMPARE(window.view()->zoom(), zoom);
            QVERIFY(zoomOut->isEnabled());
        }
        QTest::mouseClick(zoomOut, Qt::LeftButton); // 30 - 20 = 10: held at the floor
        QCOMPARE(window.view()->zoom(), 20);
        QVERIFY(!zoomOut->isEnabled());
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        QCOMPARE(window.view()->zoom(), 40);
        QVERIFY(zoomOut->isEnabled());
    }

    void savesAndOpensPreparedReports() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("清单.rpt"));
        common::ScriptedFileDialogsGuard dialogs;
        dialogs->names << path << path;
        const PreparedReport saved = pages(3);
        PreviewWindow first;
        first.setReport(saved);
        QTest::mouseClick(button(first, "BitBtn2"), Qt::LeftButton);
        QVERIFY(QFile::exists(path));

        PreviewWindow second;
        second.setReport(pages(1));
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QTest::mouseClick(button(second, "BitBtn1"), Qt::LeftButton);
        QCOMPARE(second.view()->report(), saved);
        QCOMPARE(pageButtonStates(second), QStringLiteral("0011"));
        QCOMPARE(dialogs->requests.size(), 2);
        QCOMPARE(dialogs->requests[0].caption, QStringLiteral("保存报表"));
        QCOMPARE(dialogs->requests[1].caption, QStringLiteral("打开报表"));
    }

    void savesAsPdf() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("清单.pdf"));
        common::ScriptedFileDialogsGuard dialogs;
        dialogs->names << path;
        PreviewWindow window;
        window.setReport(pages(2));
        QTest::mouseClick(button(window, "BitBtn2"), Qt::LeftButton);
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    void opensOnlyItsOwnFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("别的.rpt"));
        QFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("not a report");
        other.close();
        common::ScriptedFileDialogsGuard dialogs;
        dialogs->names << path;
        common::ScriptedMessagesGuard messages;
        PreviewWindow window;
        window.setReport(pages(2));
        QTest::mouseClick(button(window, "BitBtn1"), Qt::LeftButton);
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY(messages->shown.first().contains(QStringLiteral("不是本程序保存的报表文件")));
        QCOMPARE(window.view()->pageCount(), 2);
    }
};

RENTAL_TEST_MAIN(PreviewWindowTest)
#include "tst_print_preview.moc"
