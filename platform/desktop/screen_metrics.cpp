/*
 * Converts between pixels and twips using a screen's logical resolution. TwipsPerPixelFor gives
 * the factor for one axis, and MetricsFor applies it to a pixel size. PrimaryScreenMetrics feeds
 * MetricsFor the primary screen's size and dpi, while the two converters take one axis's factor
 * from such metrics.
 */
#include "screen_metrics.h"

#include "round_half_even.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefaultDpi = 96.0;
} // namespace

double TwipsPerPixelFor(double logicalDpi) {
    // A dpi of zero or below falls back to 96, so there is never a division by zero or a negative
    // factor: 1440 / 96 = 15 twips a pixel, and at 120 dpi the factor is 12.
    return kTwipsPerInch / (logicalDpi > 0 ? logicalDpi : kDefaultDpi);
}

ScreenMetrics MetricsFor(int widthPixels, int heightPixels, double logicalDpiX,
                         double logicalDpiY) {
    ScreenMetrics metrics;
    metrics.twipsPerPixelX = TwipsPerPixelFor(logicalDpiX);
    metrics.twipsPerPixelY = TwipsPerPixelFor(logicalDpiY);
    // For example, 1920 pixels at 15 twips a pixel is 28800 twips wide.
    metrics.widthTwips = widthPixels * metrics.twipsPerPixelX;
    metrics.heightTwips = heightPixels * metrics.twipsPerPixelY;
    return metrics;
}

ScreenMetrics PrimaryScreenMetrics() {
    // qobject_cast tests that the application object is a QGuiApplication, as a plain
    // QCoreApplication has no screens; otherwise the 96 dpi, zero-size fallback below is used.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!screen) {
        return MetricsFor(0, 0, kDefaultDpi, kDefaultDpi);
    }
    const QSize size = screen->size();
    return MetricsFor(size.width(), size.height(), screen->logicalDotsPerInchX(),
                      screen->logicalDotsPerInchY());
}

int TwipsToPixels(double twips, double twipsPerPixel) {
    // For example, 37.5 twips at 15 twips a pixel is 2.5 and goes to 2, while 52.5 is 3.5 and goes
    // to 4.
    const double pixels = RoundHalfEven(twips / twipsPerPixel);
    // NaN comes from 0/0 or a NaN input; it would not clamp to any ordered value, so it is mapped
    // to 0 here.
    if (std::isnan(pixels)) {
        return 0;
    }
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    // Clamping before the cast keeps infinities (a factor of 0) and huge quotients inside int,
    // where a direct cast would be undefined.
    return static_cast<int>(std::clamp(pixels, kMin, kMax));
}

double PixelsToTwips(int pixels, double twipsPerPixel) {
    return pixels * twipsPerPixel;
}
