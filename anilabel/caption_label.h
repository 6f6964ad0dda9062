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
    // Forgets what was laid out; for changes QLabel makes without telling (alignment).
    void ForgetLayouts();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    const QStaticText& Laid(const QString& caption) const;

    mutable QHash<QString, QStaticText> glyphs_;
    mutable QHash<QString, QSize> sizes_;
};
