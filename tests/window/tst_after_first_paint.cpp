// Work that waits for a window's first frame: not before it, once, and at the latest after its
// deadline when the window is never painted.
#include "after_first_paint.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

namespace {

// Counts paint events, so the work can record how many frames had been drawn by the time it ran.
class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class TestAfterFirstPaint : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterTheFirstFrame() {
        CountingWindow window;
        window.resize(120, 80);
        int runs = 0;
        int paintsSeen = -1;
        // The test keeps no pointer to the object and deletes nothing itself.
        new AfterFirstPaint(
            &window,
            [&] {
                ++runs;
                paintsSeen = window.paints;
            },
            std::chrono::hours(1));
        // An event pass while the window is still hidden must not run the work.
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0); // nothing painted yet
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(runs, 1);
        // At least one paintEvent had finished when the work ran, so it came after the first
        // frame.
        QVERIFY(paintsSeen >= 1);
        // repaint paints at once and update queues a paint that the 50 ms wait lets through;
        // neither may run the work a second time.
        window.repaint();
        window.update();
        QTest::qWait(50);
        QCOMPARE(runs, 1);
    }

    void aWindowNeverPaintedWaitsOnlyUntilTheDeadline() {
        QWidget window;
        int runs = 0;
        QElapsedTimer waited;
        waited.start();
        qint64 ranAfterMs = -1;
        new AfterFirstPaint(
            &window,
            [&] {
                ++runs;
                ranAfterMs = waited.elapsed();
            },
            std::chrono::milliseconds(100));
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        // The timer started before the object was made, so 100 ms or more shows the deadline ran
        // it, not an early call.
        QVERIFY(ranAfterMs >= 100);
        window.show(); // its first paint after the deadline runs nothing more
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        QCOMPARE(runs, 1);
    }

    void aWindowGoneBeforeItsFrameTakesItsWorkAlong() {
        int runs = 0;
        {
            QWidget window;
            new AfterFirstPaint(
                &window, [&] { ++runs; }, std::chrono::milliseconds(20));
        }
        // 80 ms is four times the 20 ms deadline, long enough for any timer left behind by the
        // destroyed window to have fired.
        QTest::qWait(80);
        QCOMPARE(runs, 0);
    }
};

QTEST_MAIN(TestAfterFirstPaint)
#include "tst_after_first_paint.moc"
