#pragma once
// The inner label of AniLabel: a plain-text QLabel that keeps the laid-out glyphs and the size
// of each caption it has shown. A marquee or typewriter cycles through the same few captions
// many times a second; each is laid out once, not at every tick.
#include <QHash>
#include <QLabel>
#include <QSize>
#include <QStaticText>

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // What QLabel's size hint depends on besides the text, the font and the frame, and what
    // QLabel changes without an event: the sizes kept are for these values.
    struct SizeInputs {
        Qt::Alignment alignment;
        int margin = 0;
        int indent = -1;
        bool wordWrap = false;
        bool operator==(const SizeInputs&) const = default;
    };

    struct LaidCaption {
        QStaticText glyphs;
        // The pen's advance over the text, which QLabel aligns by; the glyphs' own width can
        // be larger (a glyph reaching past its advance, as some Japanese ones do).
        qreal advance = 0;
    };
    const LaidCaption& Laid(const QString& caption) const;

    mutable QHash<QString, LaidCaption> glyphs_;
    mutable QHash<QString, QSize> sizes_;
    mutable SizeInputs sizesFor_;
};
