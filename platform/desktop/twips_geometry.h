#pragma once
// The dialogs' places and sizes are given in twips; this turns them into pixels of the screen
// they are shown on, in one place.
#include "screen_metrics.h"

#include <QRect>
#include <QSize>

class TwipsGeometry {
public:
    explicit TwipsGeometry(const ScreenMetrics& metrics) : metrics_(metrics) {}

    int X(double twips) const { return TwipsToPixels(twips, metrics_.twipsPerPixelX); }
    int Y(double twips) const { return TwipsToPixels(twips, metrics_.twipsPerPixelY); }
    QSize Size(double width, double height) const { return {X(width), Y(height)}; }
    QRect Rect(double left, double top, double width, double height) const {
        return {X(left), Y(top), X(width), Y(height)};
    }

private:
    ScreenMetrics metrics_;
};
