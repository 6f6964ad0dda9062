#include "color_code.h"

#include <QTest>

class TestColorCode : public QObject {
    Q_OBJECT

private slots:
    // The text-mode palette by its rule: bit 0 of a code is blue, bit 1 green, bit 2 red, each at
    // half strength (128) below 8 and full (255) from 9 on; 0 is black, 7 light grey, 8 grey and
    // 15 white. Sixteen colours, all different.
    void paletteFollowsTheTextModeRule() {
        QCOMPARE(PaletteColor(0), (PaletteRgb{0, 0, 0}));
        QCOMPARE(PaletteColor(7), (PaletteRgb{192, 192, 192}));
        QCOMPARE(PaletteColor(8), (PaletteRgb{128, 128, 128}));
        QCOMPARE(PaletteColor(15), (PaletteRgb{255, 255, 255}));
        for (int code = 1; code <= 6; ++code) {
            const auto mixed = [code](int strength) {
                return PaletteRgb{(code & 4) ? strength : 0, (code & 2) ? strength : 0,
                                  (code & 1) ? strength : 0};
            };
            QCOMPARE(PaletteColor(static_cast<ColorCode>(code)), mixed(128));
            QCOMPARE(PaletteColor(static_cast<ColorCode>(code + 8)), mixed(255));
        }
        for (ColorCode a = 0; a < 16; ++a) {
            for (ColorCode b = 0; b < a; ++b) {
                QVERIFY(!(PaletteColor(a) == PaletteColor(b)));
            }
        }
    }

    // A hand-edited code outside the palette paints in the fallback colour, never past the table.
    void outsideThePaletteIsTheFallback() {
        for (int code : {16, -1, 32767, -32768}) {
            QCOMPARE(PaletteColor(static_cast<ColorCode>(code)), PaletteColor(kFallbackColorCode));
        }
    }

    void listIndexForCode_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("index");
        QTest::newRow("black") << 0 << 0;
        QTest::newRow("grey shows as black") << 8 << 0;
        QTest::newRow("light blue") << 9 << 1;
        QTest::newRow("bright white") << 15 << 7;
        QTest::newRow("light grey: no selection") << 7 << -1;
        QTest::newRow("dark blue: no selection") << 1 << -1;
        QTest::newRow("dark yellow: no selection") << 6 << -1;
        QTest::newRow("16: no selection") << 16 << -1;
        QTest::newRow("negative: no selection") << -1 << -1;
        QTest::newRow("most negative: no selection") << -32768 << -1;
    }
    void listIndexForCode() {
        QFETCH(int, code);
        QFETCH(int, index);
        QCOMPARE(ListIndexForCode(static_cast<ColorCode>(code)), index);
    }

    void codeForListIndex_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        QTest::newRow("black") << 0 << 0;
        QTest::newRow("blue") << 1 << 9;
        QTest::newRow("purple") << 5 << 13;
        QTest::newRow("white") << 7 << 15;
        QTest::newRow("no selection") << -1 << 7;
        QTest::newRow("past the list") << 8 << 7;
    }
    void codeForListIndex() {
        QFETCH(int, index);
        QFETCH(int, code);
        QCOMPARE(CodeForListIndex(index), static_cast<ColorCode>(code));
    }

    // What a stored code becomes after the dialog shows it and OK stores it again: the codes the
    // list holds come back unchanged, 8 comes back as black, everything else as light grey.
    void dialogRoundTrip_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("stored");
        const int table[][2] = {{-2, 7}, {-1, 7}, {0, 0},   {1, 7},   {6, 7},  {7, 7},
                                {8, 0},  {9, 9},  {12, 12}, {15, 15}, {16, 7}, {17, 7}};
        for (const auto& [code, stored] : table) {
            QTest::addRow("code %d", code) << code << stored;
        }
    }
    void dialogRoundTrip() {
        QFETCH(int, code);
        QFETCH(int, stored);
        QCOMPARE(int{CodeForListIndex(ListIndexForCode(static_cast<ColorCode>(code)))}, stored);
    }
};

QTEST_GUILESS_MAIN(TestColorCode)
#include "tst_color_code.moc"
