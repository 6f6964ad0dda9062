#include "color_code.h"

#include <QTest>

class TestColorCode : public QObject {
    Q_OBJECT

private slots:
    void palette_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        const int table[16][3] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                                  {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                                  {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                                  {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
        for (int code = 0; code < 16; ++code) {
            QTest::addRow("code %d", code)
                << code << table[code][0] << table[code][1] << table[code][2];
        }
        // Outside the palette: light grey, never a read past the table.
        for (int code : {16, -1, 32767, -32768}) {
            QTest::addRow("out of range %d", code) << code << 192 << 192 << 192;
        }
    }
    void palette() {
        QFETCH(int, code);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QCOMPARE(PaletteColor(static_cast<ColorCode>(code)), (PaletteRgb{r, g, b}));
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
