/*
 * Checks where a stored 280 × 198 window is shown, given the screens. It stays put while any pixel
 * of it lies on a screen, or when there are no screens. Otherwise it moves onto the nearest
 * screen, pushed in just far enough to fit, or to that screen's top-left corner when the window is
 * larger than the screen.
 */
#include "screen_placement.h"

#include <QTest>

using Screens = QList<QRect>;

class TestScreenPlacement : public QObject {
    Q_OBJECT
private slots:
    // A 280 x 198 window; one screen at the origin and a second to its right.
    void place_data() {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QPoint>("shown");
        const QRect left(0, 0, 1024, 768);
        const QRect right(1024, 0, 800, 600);
        QTest::newRow("inside: unchanged") << QPoint(100, 200) << Screens{left} << QPoint(100, 200);
        QTest::newRow("partly off: unchanged")
            << QPoint(-270, 700) << Screens{left} << QPoint(-270, 700);
        QTest::newRow("one pixel on the screen: unchanged")
            << QPoint(1023, 767) << Screens{left} << QPoint(1023, 767);
        QTest::newRow("second monitor: unchanged")
            << QPoint(1400, 300) << Screens{left, right} << QPoint(1400, 300);
        // With no screen under it, x is clamped to 1024 − 280 = 744, while y, already in range,
        // stays.
        QTest::newRow("second monitor gone: to the right edge, same height")
            << QPoint(1400, 300) << Screens{left} << QPoint(744, 300);
        // The right screen is nearest, and y is clamped to 600 − 198 = 402.
        QTest::newRow("below a shorter second monitor: onto it, at its bottom")
            << QPoint(1500, 700) << Screens{left, right} << QPoint(1500, 402);
        QTest::newRow("far above and left: to the corner")
            << QPoint(-5000, -5000) << Screens{left} << QPoint(0, 0);
        QTest::newRow("screen smaller than the window: its top-left corner")
            << QPoint(900, 900) << Screens{QRect(0, 0, 200, 150)} << QPoint(0, 0);
        QTest::newRow("nearest of two: the right one")
            << QPoint(3000, 100) << Screens{left, right} << QPoint(1544, 100);
        // x is clamped to the screen's right edge, −1280 + 1280 − 280 = −280, and y moves down to
        // the screen's top, 200.
        QTest::newRow("screen not at the origin")
            << QPoint(0, 0) << Screens{QRect(-1280, 200, 1280, 1024)} << QPoint(-280, 200);
        QTest::newRow("no screens: unchanged")
            << QPoint(5000, 5000) << Screens{} << QPoint(5000, 5000);
    }
    void place() {
        QFETCH(QPoint, stored);
        QFETCH(Screens, screens);
        QFETCH(QPoint, shown);
        QCOMPARE(PlaceOnScreens(QRect(stored, QSize(280, 198)), screens), shown);
    }
};

QTEST_GUILESS_MAIN(TestScreenPlacement)
#include "tst_screen_placement.moc"
