#pragma once
// Screen size in twips (1/1440 inch) and the conversion of twips to and from pixels.
#include <QtGlobal>

struct ScreenMetrics {
    double widthTwips = 0;
    double heightTwips = 0;
    double twipsPerPixelX = 15; // 15 at 96 dpi
    double twipsPerPixelY = 15;
};

// Twips per pixel for a logical resolution in dots per inch (15 at 96 dpi).
double TwipsPerPixelFor(double logicalDpi);

// Metrics of a screen given in pixels at a logical resolution.
ScreenMetrics MetricsFor(int widthPixels, int heightPixels, double logicalDpiX, double logicalDpiY);

// The primary screen's metrics; needs a QGuiApplication. Without a screen: 96 dpi, size 0.
ScreenMetrics PrimaryScreenMetrics();

// Twips to whole pixels: the quotient taken to the nearest whole number, a half to the even one.
int TwipsToPixels(double twips, double twipsPerPixel);
double PixelsToTwips(int pixels, double twipsPerPixel);
