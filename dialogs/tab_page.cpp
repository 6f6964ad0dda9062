/*
 * Records each control with its pixel rectangle from the twips geometry, sets it at once, and sets
 * all records again on every resize or move of the page, when its offset in the tab container may
 * have changed.
 */
#include "tab_page.h"

#include "text_place.h"

#include <QTabWidget>

TabPage::TabPage(const TwipsGeometry& geometry, QWidget* parent)
    : QWidget(parent), geometry_(geometry) {}

void TabPage::Place(QWidget* control, double left, double top, double width, double height) {
    placed_.push_back({control, geometry_.Rect(left, top, width, height), false});
    Apply(placed_.back());
}

void TabPage::PlaceText(QWidget* control, double left, double top, double width, double height) {
    placed_.push_back({control, geometry_.Rect(left, top, width, height), true});
    Apply(placed_.back());
}

void TabPage::Apply(const Placed& placed) const {
    if (!placed.control) {
        return;
    }
    QRect rect = placed.growToText ? TextPlace(placed.control, placed.rect) : placed.rect;
    // Only the page's own children shift, while a frame's children keep their rectangle. A page at
    // (2, 24) in the container puts a control placed at (10, 40) at (8, 16).
    if (placed.control->parentWidget() == this) {
        rect.translate(-OffsetInContainer());
    }
    placed.control->setGeometry(rect);
}

void TabPage::ApplyAll() const {
    for (const Placed& placed : placed_) {
        Apply(placed);
    }
}

QPoint TabPage::OffsetInContainer() const {
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<QTabWidget*>(up)) {
            return mapTo(up, QPoint(0, 0));
        }
    }
    return {};
}

void TabPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ApplyAll();
}

void TabPage::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    ApplyAll();
}
