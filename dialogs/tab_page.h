#pragma once
// A page of the customisation dialog's tab container. The dialog's places for the controls of
// a tab count from the container's corner, tab strip included; the page itself starts below the
// strip, so each control is moved up by the page's offset in the container whenever the page is
// laid out. Controls inside a frame on the page count from the frame and are placed as given.
#include "twips_geometry.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class TabPage : public QWidget {
    Q_OBJECT
public:
    explicit TabPage(const TwipsGeometry& geometry, QWidget* parent = nullptr);

    // Places a control of this page, or of a frame on it.
    void Place(QWidget* control, double left, double top, double width, double height);
    // The same for a text that must show whole (see text_place.h).
    void PlaceText(QWidget* control, double left, double top, double width, double height);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    struct Placed {
        QPointer<QWidget> control;
        QRect rect; // pixels, from the container's corner or the frame's
        bool growToText = false;
    };
    void Apply(const Placed& placed) const;
    void ApplyAll() const;
    // Where the page stands in the tab container; none while it is not in one.
    QPoint OffsetInContainer() const;

    TwipsGeometry geometry_;
    std::vector<Placed> placed_;
};
