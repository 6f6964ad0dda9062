// The control's pure rules where the widget cannot reach them cheaply: the 16-bit counters at
// their limit and the code-page-932 count over the bytes ICU sees.
#include "ansi_character_count.h"
#include "tick_rules.h"

#include <QTest>

class TestAniLabelRules : public QObject {
    Q_OBJECT

private slots:
    void countersStayWithin16Bits_data() {
        QTest::addColumn<int>("rule"); // 0 marquee, 1 typewriter, 2 size
        QTest::addColumn<int>("step");
        QTest::addColumn<qsizetype>("textLength");
        QTest::addColumn<qsizetype>("gapLength");
        QTest::addColumn<int>("next");
        // A marquee cycle has textLength + gapLength positions: here 2 + 4 = 6, so step 5 is the
        // last and wraps to 0.
        QTest::newRow("marquee at the end of its cycle")
            << 0 << 5 << qsizetype(2) << qsizetype(4) << 0;
        // With 120000 positions the step still wraps at 32767, since 32768 does not fit a qint16;
        // one step earlier it simply advances.
        QTest::newRow("marquee at the 16-bit limit")
            << 0 << 32767 << qsizetype(40000) << qsizetype(80000) << 0;
        QTest::newRow("marquee just below it")
            << 0 << 32766 << qsizetype(40000) << qsizetype(80000) << 32767;
        // 10000 + 22768 = 32768 positions, so 32767 is both the last position and the 16-bit
        // limit.
        QTest::newRow("marquee with exactly 32768 positions")
            << 0 << 32767 << qsizetype(10000) << qsizetype(22768) << 0;
        QTest::newRow("typewriter at the 16-bit limit")
            << 1 << 32767 << qsizetype(100000) << qsizetype(0) << 0;
        QTest::newRow("typewriter on an empty text") << 1 << 0 << qsizetype(0) << qsizetype(0) << 0;
        // The size counter cycles 0, 1, 2 and back to 0.
        QTest::newRow("size 2 back to 0") << 2 << 2 << qsizetype(0) << qsizetype(0) << 0;
        QTest::newRow("size 0 to 1") << 2 << 0 << qsizetype(0) << qsizetype(0) << 1;
    }
    void countersStayWithin16Bits() {
        QFETCH(int, rule);
        QFETCH(int, step);
        QFETCH(qsizetype, textLength);
        QFETCH(qsizetype, gapLength);
        QFETCH(int, next);
        // Every row's step fits in 16 bits, so the narrowing keeps its value.
        const auto from = static_cast<qint16>(step);
        const qint16 result = rule == 0   ? NextMarqueeStep(from, textLength, gapLength)
                              : rule == 1 ? NextTypewriterStep(from, textLength)
                                          : NextSizeStep(from);
        QCOMPARE(int(result), next);
    }

    void captionsAtTheEdges() {
        // A counter left over from a longer text never reads past the strip.
        QCOMPARE(MarqueeCaption(QStringLiteral("AB"), 4, 30000, true), QString());
        QCOMPARE(MarqueeCaption(QStringLiteral("AB"), 4, 30000, false), QString());
        // A typewriter counter past the text's length shows the whole text rather than reading
        // beyond it.
        QCOMPARE(TypewriterCaption(QStringLiteral("AB"), 32767), QStringLiteral("AB"));
    }

    void cp932Count_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("count");
        QTest::newRow("empty") << QString() << qsizetype(0);
        // The count runs over the UTF-16 code units as little-endian bytes: "AB" is 41 00 42 00,
        // four single bytes.
        QTest::newRow("ASCII") << QStringLiteral("AB") << qsizetype(4);
        // 日 is E5 65, a lead and trail counted once, and 本 is 2C 67, two singles.
        QTest::newRow("lead E5 with trail 65, then two singles")
            << QStringLiteral("日本") << qsizetype(3);
        QTest::newRow("81 81 is one character") << QString(QChar(0x8181)) << qsizetype(1);
        QTest::newRow("lead 81 before 7F, no trail") << QString(QChar(0x7F81)) << qsizetype(2);
        QTest::newRow("lead 81 as the very last byte") << QString(QChar(0x8100)) << qsizetype(2);
        // The lead byte ends one slice given to ICU and its trail starts the next.
        QTest::newRow("pair across the decoder's slices")
            << QString(4095, QLatin1Char('A')) + QChar(0x8100) + QLatin1Char('@')
            << qsizetype(8193);
        QTest::newRow("the customisation warning")
            << QStringLiteral("注意！ 日本語を選択する場合は日本語のフォントを指定してください")
            << qsizetype(57);
    }
    void cp932Count() {
        QFETCH(QString, text);
        QFETCH(qsizetype, count);
        QCOMPARE(Cp932CharacterCount(text), count);
    }
};

// A GUI-less main is enough, as only pure functions are called.
QTEST_GUILESS_MAIN(TestAniLabelRules)
#include "tst_ani_label_rules.moc"
