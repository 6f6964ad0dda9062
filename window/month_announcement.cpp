#include "month_announcement.h"

#include <QAccessible>
#include <QWidget>

void AnnounceMonth(QWidget* title) {
    if (!title->hasFocus()) {
        // Focus moves when the window manager hands over the keyboard; the reader follows.
        title->setFocus(Qt::MouseFocusReason);
        return;
    }
    QAccessibleEvent again(title, QAccessible::Focus);
    QAccessible::updateAccessibility(&again);
}
