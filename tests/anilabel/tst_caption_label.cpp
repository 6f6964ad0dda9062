// AniLabel's inner label draws and measures exactly as a plain QLabel does, also after what its
// caches depend on changed.
#include "caption_label.h"

#include <QLabel>
#include <QTest>
#include <functional>

namespace {

struct Look {
    QString text;
    Qt::Alignment alignment;
    int frame = QFrame::NoFrame;
    bool enabled = true;
};

void Apply(QLabel& label, const Look& look) {
    QFont font = label.font();
    font.setPointSizeF(11);
    font.setBold(true);
    label.setFont(font);
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(look.alignment);
    label.setFrameStyle(look.frame);
    label.setEnabled(look.enabled);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label.setPalette(palette);
    label.resize(200, 30);
    label.setText(look.text);
}

QImage Picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// A change made alike to a plain QLabel and to the caption label.
using Change = std::function<void(QLabel&)>;

Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(Change)

class TestCaptionLabel : public QObject {
    Q_OBJECT

private slots:
    void drawsAsQLabel_data() {
        QTest::addColumn<Look>("look");
        const auto top = Qt::AlignTop;
        QTest::newRow("Japanese, left")
            << Look{QStringLiteral("注意！ 日本語を選択する場合は"), Qt::AlignLeft | top};
        QTest::newRow("centre, sunken panel") << Look{
            QStringLiteral("AB    AB"), Qt::AlignHCenter | top, QFrame::Panel | QFrame::Sunken};
        // The glyphs of this text reach a pixel past its advance; QLabel aligns by the advance.
        QTest::newRow("Japanese last, right")
            << Look{QStringLiteral("AB  日本"), Qt::AlignRight | top, QFrame::Box | QFrame::Plain};
        QTest::newRow("Japanese last, centre")
            << Look{QStringLiteral("AB  日本"), Qt::AlignHCenter | top};
        QTest::newRow("right, plain box")
            << Look{QStringLiteral("right"), Qt::AlignRight | top, QFrame::Box | QFrame::Plain};
        QTest::newRow("wider than the label")
            << Look{QString(60, QLatin1Char('W')), Qt::AlignLeft | top};
        QTest::newRow("empty, with a frame")
            << Look{QString(), Qt::AlignLeft | top, QFrame::Box | QFrame::Plain};
        QTest::newRow("disabled") << Look{QStringLiteral("off"), Qt::AlignLeft | top,
                                          QFrame::NoFrame, false};
    }
    void drawsAsQLabel() {
        QFETCH(Look, look);
        QLabel plain;
        CaptionLabel caption;
        Apply(plain, look);
        Apply(caption, look);
        QCOMPARE(Picture(caption), Picture(plain));
        QCOMPARE(caption.sizeHint(), plain.sizeHint());
        // Drawn again from its cache.
        caption.setText(QStringLiteral("other"));
        caption.setText(look.text);
        QCOMPARE(Picture(caption), Picture(plain));
    }

    // Some changes come with an event (font, frame), others QLabel makes without telling
    // (alignment, margin, indent, word wrap); the caches follow both.
    void cachesFollowChanges_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("font") << Change([](QLabel& label) {
            QFont font = label.font();
            font.setPointSizeF(20);
            label.setFont(font);
        });
        QTest::newRow("frame") << Change(
            [](QLabel& label) { label.setFrameStyle(QFrame::Panel | QFrame::Sunken); });
        QTest::newRow("left to right")
            << Change([](QLabel& label) { label.setAlignment(Qt::AlignRight | Qt::AlignTop); });
        // A framed label indents only text aligned to a side.
        QTest::newRow("left to centre")
            << Change([](QLabel& label) { label.setAlignment(Qt::AlignHCenter | Qt::AlignTop); });
        QTest::newRow("margin") << Change([](QLabel& label) { label.setMargin(4); });
        QTest::newRow("indent") << Change([](QLabel& label) { label.setIndent(12); });
        QTest::newRow("word wrap") << Change([](QLabel& label) { label.setWordWrap(true); });
    }
    void cachesFollowChanges() {
        QFETCH(Change, change);
        const Look look{QStringLiteral("AB  right"), Qt::AlignLeft | Qt::AlignTop,
                        QFrame::Box | QFrame::Plain};
        QLabel plain;
        CaptionLabel caption;
        Apply(plain, look);
        Apply(caption, look);
        QCOMPARE(caption.sizeHint(), plain.sizeHint());
        QCOMPARE(Picture(caption), Picture(plain));
        change(plain);
        change(caption);
        QCOMPARE(caption.sizeHint(), plain.sizeHint());
        QCOMPARE(Picture(caption), Picture(plain));
    }
};

QTEST_MAIN(TestCaptionLabel)
#include "tst_caption_label.moc"
