// AniLabel's inner label draws and measures exactly as a plain QLabel does, also after the font,
// frame or alignment changed under its caches.
#include "caption_label.h"

#include <QLabel>
#include <QTest>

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

Q_DECLARE_METATYPE(Look)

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

    void cachesFollowChanges() {
        const Look look{QStringLiteral("AB  日本"), Qt::AlignLeft | Qt::AlignTop};
        QLabel plain;
        CaptionLabel caption;
        Apply(plain, look);
        Apply(caption, look);
        QCOMPARE(caption.sizeHint(), plain.sizeHint());
        QCOMPARE(Picture(caption), Picture(plain));

        for (QLabel* label : {&plain, static_cast<QLabel*>(&caption)}) {
            QFont font = label->font();
            font.setPointSizeF(20);
            label->setFont(font);
        }
        QCOMPARE(caption.sizeHint(), plain.sizeHint());
        QCOMPARE(Picture(caption), Picture(plain));

        for (QLabel* label : {&plain, static_cast<QLabel*>(&caption)}) {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        QCOMPARE(caption.sizeHint(), plain.sizeHint());
        QCOMPARE(Picture(caption), Picture(plain));

        for (QLabel* label : {&plain, static_cast<QLabel*>(&caption)}) {
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        }
        caption.ForgetLayouts();
        QCOMPARE(caption.sizeHint(), plain.sizeHint());
        QCOMPARE(Picture(caption), Picture(plain));
    }
};

QTEST_MAIN(TestCaptionLabel)
#include "tst_caption_label.moc"
