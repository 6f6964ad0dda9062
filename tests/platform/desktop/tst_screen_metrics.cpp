/*
 * Checks the conversion between pixels and twips: the twips per pixel a resolution gives, a
 * screen's size in twips, the primary screen's metrics, and the rounding of twips to whole pixels,
 * half to even, clamped to the int range.
 */
#include "screen_metrics.h"

#include <QGuiApplication>
#include <QTest>

class TestScreenMetrics : public QObject {
    Q_OBJECT
private slots:
    void twipsPerPixel() {
        // At 1440 twips to the inch, 1440 / 96 = 15 and 1440 / 120 = 12.
        QCOMPARE(TwipsPerPixelFor(96), 15.0);
        QCOMPARE(TwipsPerPixelFor(120), 12.0);
        QCOMPARE(TwipsPerPixelFor(0), 15.0); // no resolution known: 96 dpi
    }

    void screenInTwips() {
        const ScreenMetrics metrics = MetricsFor(1024, 768, 96, 96);
        // Each side is multiplied by 15 twips per pixel at 96 dpi: 1024 × 15 = 15360 and 768 × 15
        // = 11520.
        QCOMPARE(metrics.widthTwips, 15360.0);
        QCOMPARE(metrics.heightTwips, 11520.0);
    }

    void primaryScreenOffscreen() {
        const ScreenMetrics metrics = PrimaryScreenMetrics();
        QVERIFY(metrics.widthTwips > 0);
        QVERIFY(metrics.twipsPerPixelX > 0);
    }

    void roundingHalfToEven_data() {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        // Each row is divided by 15: 4200 / 15 = 280 exactly, 38 / 15 is about 2.53 and so rounds
        // up, and 1e30 lies past the int range.
        QTest::newRow("window width") << 4200.0 << 280;
        QTest::newRow("window height") << 2970.0 << 198;
        QTest::newRow("half down to even") << 37.5 << 2; // 2.5 -> 2
        QTest::newRow("half up to even") << 52.5 << 4;   // 3.5 -> 4
        QTest::newRow("just over half") << 38.0 << 3;
        QTest::newRow("negative half") << -37.5 << -2; // -2.5 -> -2
        QTest::newRow("negative") << -1515.0 << -101;
        QTest::newRow("huge clamps") << 1e30 << std::numeric_limits<int>::max();
    }
    void roundingHalfToEven() {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        QCOMPARE(TwipsToPixels(twips, 15), pixels);
    }
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    TestScreenMetrics test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screen_metrics.moc"
