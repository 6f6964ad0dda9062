#include "window_place.h"

#include "screen_placement.h"
#include "settings_store.h"
#include "stored_setting.h"

#include <QWidget>

WindowPlace::WindowPlace(QWidget& window, SettingsStore& store, const ScreenMetrics& metrics)
    : window_(window), store_(store), metrics_(metrics) {}

void WindowPlace::Restore(float windowWidthTwips, float windowHeightTwips) {
    const auto centredLeft = static_cast<float>((metrics_.widthTwips - windowWidthTwips) / 2);
    const auto centredTop = static_cast<float>((metrics_.heightTwips - windowHeightTwips) / 2);
    MoveTo(ReadStored(store_, kLeftKey).value_or(centredLeft),
           ReadStored(store_, kTopKey).value_or(centredTop));
    KeepOnScreen();
}

void WindowPlace::MoveTo(float left, float top) {
    keptPlace_.reset();
    leftTwips_ = left;
    topTwips_ = top;
    window_.move(twips_.X(left), twips_.Y(top));
}

float WindowPlace::LeftTwips() const {
    // Keep the stored twips while the window stands where they put it; a move elsewhere (by the
    // window manager or the keyboard) is measured in whole pixels.
    if (window_.pos().x() == twips_.X(leftTwips_)) {
        return leftTwips_;
    }
    return static_cast<float>(PixelsToTwips(window_.pos().x(), metrics_.twipsPerPixelX));
}

float WindowPlace::TopTwips() const {
    if (window_.pos().y() == twips_.Y(topTwips_)) {
        return topTwips_;
    }
    return static_cast<float>(PixelsToTwips(window_.pos().y(), metrics_.twipsPerPixelY));
}

void WindowPlace::KeepOnScreen() {
    const bool kept = keptPlace_ && window_.pos() == keptPlace_->shownAt;
    const float left = kept ? keptPlace_->left : LeftTwips();
    const float top = kept ? keptPlace_->top : TopTwips();
    const QRect wanted(twips_.X(left), twips_.Y(top), window_.width(), window_.height());
    const QPoint place = PlaceOnScreens(wanted, ScreenGeometries());
    if (place == wanted.topLeft()) {
        if (kept) {
            MoveTo(left, top); // its screen is back
        }
        keptPlace_.reset();
        return;
    }
    window_.move(place);
    keptPlace_ = KeptPlace{left, top, place};
}

bool WindowPlace::Write() {
    // A place that lay on no screen stays stored until the user moves the calendar.
    const bool kept = keptPlace_ && window_.pos() == keptPlace_->shownAt;
    SettingsStore::Batch batch(store_);
    const bool top = WriteStored(store_, kTopKey, kept ? keptPlace_->top : TopTwips());
    const bool left = WriteStored(store_, kLeftKey, kept ? keptPlace_->left : LeftTwips());
    return batch.Finish() && top && left;
}
