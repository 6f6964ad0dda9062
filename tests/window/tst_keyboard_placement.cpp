// Where the arrow keys put the calendar: steps by modifier and the clamps to the screen.
#include "keyboard_placement.h"

#include <QTest>

namespace {

// A 1024 x 768 screen at 96 dpi and the 4200 x 2970 twips window.
constexpr PlacementArea kScreen{15360, 11520, 4200, 2970, 15};

} // namespace

// Lets TwipsPlace travel through QVariant, which addColumn and QFETCH need for the place columns.
Q_DECLARE_METATYPE(TwipsPlace)

class TestKeyboardPlacement : public QObject {
    Q_OBJECT

private slots:
    void placeAfterKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<TwipsPlace>("from");
        QTest::addColumn<TwipsPlace>("to");
        // Each row may replace the screen width; all other rows pass the default width.
        QTest::addColumn<float>("screenWidth");
        const TwipsPlace middle{1000, 1000};
        // 15360 twips is 1024 pixels at 15 twips each, the 96 dpi scale.
        const float width = kScreen.screenWidth;
        // One pixel is 15 twips: 1000 + 15 = 1015.
        QTest::newRow("right, no modifier: one pixel")
            << kRightArrow << 0 << middle << TwipsPlace{1015, 1000} << width;
        // Shift steps 20 pixels, 20 × 15 = 300 twips; Ctrl steps 100 pixels, which is 1500 twips.
        QTest::newRow("right with Shift: 20 pixels")
            << kRightArrow << kShiftBit << middle << TwipsPlace{1300, 1000} << width;
        QTest::newRow("right with Ctrl: 100 pixels")
            << kRightArrow << kCtrlBit << middle << TwipsPlace{2500, 1000} << width;
        QTest::newRow("Shift and Ctrl: Shift wins")
            << kRightArrow << (kShiftBit | kCtrlBit) << middle << TwipsPlace{1300, 1000} << width;
        QTest::newRow("Alt alone: no move") << kRightArrow << kAltBit << middle << middle << width;
        QTest::newRow("Alt and Shift: Shift's step")
            << kLeftArrow << (kAltBit | kShiftBit) << middle << TwipsPlace{700, 1000} << width;
        QTest::newRow("down, one pixel")
            << kDownArrow << 0 << middle << TwipsPlace{1000, 1015} << width;
        QTest::newRow("not an arrow: stays")
            << 65 << kCtrlBit << TwipsPlace{-300, 99999} << TwipsPlace{-300, 99999} << width;
        QTest::newRow("left stops at 0")
            << kLeftArrow << kShiftBit << TwipsPlace{10, 10} << TwipsPlace{0, 10} << width;
        QTest::newRow("up stops at 0")
            << kUpArrow << 0 << TwipsPlace{10, 10} << TwipsPlace{10, 0} << width;
        // The right bound is the screen width less the window width, 15360 − 4200 = 11160; 11150 +
        // 1500 would pass it.
        QTest::newRow("right stops with the edge on the screen's edge")
            << kRightArrow << kCtrlBit << TwipsPlace{11150, 0} << TwipsPlace{11160, 0} << width;
        // Likewise, the bottom bound is 11520 − 2970 = 8550, and 8000 + 1500 is clamped there.
        QTest::newRow("down stops at the bottom")
            << kDownArrow << kCtrlBit << TwipsPlace{0, 8000} << TwipsPlace{0, 8550} << width;
        QTest::newRow("off to the left: one press brings it to 0")
            << kLeftArrow << 0 << TwipsPlace{-5000, 0} << TwipsPlace{0, 0} << width;
        // A place already past the bound is clamped on the first press in that direction.
        QTest::newRow("off to the right: one press brings it to the bound")
            << kRightArrow << 0 << TwipsPlace{20000, 0} << TwipsPlace{11160, 0} << width;
        // Moving away from the far side applies only the step: 20000 − 15 = 19985, still off the
        // screen.
        QTest::newRow("left from beyond the right: no clamp on the other side")
            << kLeftArrow << 0 << TwipsPlace{20000, 0} << TwipsPlace{19985, 0} << width;
        QTest::newRow("up from below the bottom: no clamp on the other side")
            << kUpArrow << 0 << TwipsPlace{0, 20000} << TwipsPlace{0, 19985} << width;
        // With a 3000-twip screen the bound is 3000 − 4200 = −1200, so a right press from 0 ends
        // at that bound.
        QTest::newRow("screen narrower than the window: the bound is negative")
            << kRightArrow << 0 << TwipsPlace{0, 0} << TwipsPlace{-1200, 0} << 3000.0f;
        // 0.1 + 15 keeps its fraction; QCOMPARE on floats compares with a tolerance, so rounding
        // in the sum does not matter.
        QTest::newRow("single precision: a fraction is kept as a float")
            << kRightArrow << 0 << TwipsPlace{0.1f, 0} << TwipsPlace{15.1f, 0} << width;
    }
    void placeAfterKey() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(TwipsPlace, from);
        QFETCH(TwipsPlace, to);
        QFETCH(float, screenWidth);
        // A copy of the shared screen, so one row's width does not leak into the others.
        PlacementArea area = kScreen;
        area.screenWidth = screenWidth;
        const TwipsPlace placed = PlaceAfterKey(key, modifiers, from, area);
        QCOMPARE(placed.left, to.left);
        QCOMPARE(placed.top, to.top);
    }
};

QTEST_GUILESS_MAIN(TestKeyboardPlacement)
#include "tst_keyboard_placement.moc"
