/*
 * Caches, per caption text, both QLabel's size hint and the prepared glyphs, so a label cycling
 * through the same captions lays each out only once. sizeHint and Laid look the text up in their
 * hashes, compute on a miss, and clear a hash once it reaches kMostCaptions entries. changeEvent
 * and event clear the caches when the font, style or contents rectangle changes. sizeHint also
 * starts over when alignment, margin, indent or word wrap differ from the values its sizes were
 * made for. paintEvent draws enabled single-line text from the glyph cache and leaves every other
 * case to QLabel.
 */
#include "caption_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// A marquee shows L + k captions; beyond this many the texts are not cycling and the cache
// starts afresh rather than grow.
constexpr qsizetype kMostCaptions = 512;

} // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

QSize CaptionLabel::sizeHint() const {
    // These settings change QLabel's hint without sending an event, so they are compared on every
    // call.
    if (const SizeInputs inputs{alignment(), margin(), indent(), wordWrap()}; inputs != sizesFor_) {
        sizes_.clear();
        sizesFor_ = inputs;
    }
    if (const auto found = sizes_.constFind(text()); found != sizes_.constEnd()) {
        return *found;
    }
    if (sizes_.size() >= kMostCaptions) {
        sizes_.clear();
    }
    const QSize size = QLabel::sizeHint();
    sizes_.insert(text(), size);
    return size;
}

const CaptionLabel::LaidCaption& CaptionLabel::Laid(const QString& caption) const {
    if (const auto found = glyphs_.constFind(caption); found != glyphs_.constEnd()) {
        return *found;
    }
    if (glyphs_.size() >= kMostCaptions) {
        glyphs_.clear();
    }
    QStaticText laid(caption);
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    // Prepared with the current font; a font change clears this cache through changeEvent.
    laid.prepare(QTransform(), font());
    return *glyphs_.insert(caption, {laid, QFontMetricsF(font()).horizontalAdvance(caption)});
}

// The same placement as QLabel gives a single line of plain text: inside the frame, margin
// and indent, aligned as asked, clipped to that area.
void CaptionLabel::paintEvent(QPaintEvent* event) {
    if (!isEnabled() || wordWrap() || text().contains(QLatin1Char('\n'))) {
        QLabel::paintEvent(event); // the style's disabled look, or more than one line
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    if (text().isEmpty()) {
        return;
    }
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    int indentation = indent();
    // A negative indent on a framed label becomes half an 'x' advance less the margin, as QLabel
    // places it.
    if (indentation < 0 && frameWidth() > 0) {
        indentation = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    }
    if (indentation > 0) {
        area.adjust((align & Qt::AlignLeft) ? indentation : 0,
                    (align & Qt::AlignTop) ? indentation : 0,
                    (align & Qt::AlignRight) ? -indentation : 0,
                    (align & Qt::AlignBottom) ? -indentation : 0);
    }
    const LaidCaption& laid = Laid(text());
    // The width is the pen's advance, not the glyph box, so right and centre alignment land where
    // QLabel puts them.
    const QSizeF size(laid.advance, laid.glyphs.size().height());
    qreal x = area.left();
    if (align & Qt::AlignRight) {
        x = area.left() + (area.width() - size.width());
    } else if (align & Qt::AlignHCenter) {
        x = area.left() + (area.width() - size.width()) / 2;
    }
    qreal y = area.top();
    if (align & Qt::AlignBottom) {
        y = area.top() + (area.height() - size.height());
    } else if (align & Qt::AlignVCenter) {
        y = area.top() + (area.height() - size.height()) / 2;
    }
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(option.palette.color(foregroundRole()));
    // Clipping keeps glyphs that reach past their advance inside the content area.
    painter.setClipRect(area);
    painter.drawStaticText(QPointF(x, y), laid.glyphs);
}

void CaptionLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        glyphs_.clear();
        sizes_.clear();
    }
    QLabel::changeEvent(event);
}

bool CaptionLabel::event(QEvent* event) {
    if (event->type() == QEvent::ContentsRectChange) {
        sizes_.clear();
    }
    return QLabel::event(event);
}
