/*
 * Grows the place only where the control's size hint exceeds it: taller about its middle row,
 * wider to the right, or wider on both sides for a centred label.
 */
#include "text_place.h"

#include <QLabel>

QRect TextPlace(const QWidget* control, const QRect& place) {
    QRect rect = place;
    const QSize text = control->sizeHint();
    if (text.height() > rect.height()) {
        const int middle = rect.center().y();
        rect.setHeight(text.height());
        rect.moveCenter({rect.center().x(), middle});
    }
    if (text.width() > rect.width()) {
        const auto* label = qobject_cast<const QLabel*>(control);
        const bool centred = label && (label->alignment() & Qt::AlignHCenter);
        const int grow = text.width() - rect.width();
        // With a hint of 100 in an 80-wide place, a centred label starts 10 further left and one
        // that is not centred keeps its left edge.
        rect.setLeft(rect.left() - (centred ? grow / 2 : 0));
        rect.setWidth(text.width());
    }
    return rect;
}
