// Long work shows the busy pointer over a freshly painted window, and a message box asked
// during it has the usual pointer.

#include "common/busycursor.h"
#include "common/messages.h"
#include "fixtures/testapp.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Counts its paintings.
class CountingWidget : public QWidget {
  public:
    // Reset to zero just before the BusyCursor is built, so a count above zero right after its
    // construction shows the window was painted before the work began.
    int paintings = 0;

  protected:
    void paintEvent(QPaintEvent *) override { ++paintings; }
};

// Gives the shape of the application's override cursor, or BitmapCursor when none is set, a shape
// neither test expects from a BusyCursor.
Qt::CursorShape shownCursor() {
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BitmapCursor;
}

} // namespace

class BusyCursorTest : public QObject {
    Q_OBJECT
  private slots:
    void windowIsPaintedBeforeTheWorkAndPointerIsBusyDuringIt() {
        CountingWidget window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        auto *inner = new QWidget(&window);
        // Reset only after exposure and the pending events, so only painting caused by building
        // the BusyCursor for a child widget counts here; `inner` is owned by `window`.
        window.paintings = 0;
        {
            const common::BusyCursor busy(inner);
            QVERIFY(window.paintings > 0);
            QCOMPARE(shownCursor(), Qt::WaitCursor);
        }
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void messageBoxDuringTheWorkHasTheUsualPointer() {
        const std::unique_ptr<common::Messages> real = common::Messages::makeReal();
        Qt::CursorShape duringBox = Qt::BitmapCursor;
        QTimer answer;
        // remind blocks in a modal box; this timer, firing every 10 ms inside the box's own event
        // loop, records the pointer and closes the box.
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                duringBox = shownCursor();
                box->accept();
            }
        });
        {
            const common::BusyCursor busy(nullptr);
            answer.start(10);
            real->remind(QStringLiteral("备份中"));
            QCOMPARE(shownCursor(), Qt::WaitCursor);
        }
        // The arrow is expected while the box was up, yet the wait pointer is back once remind
        // returns.
        QCOMPARE(duringBox, Qt::ArrowCursor);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

RENTAL_TEST_MAIN(BusyCursorTest)
#include "tst_busycursor.moc"
