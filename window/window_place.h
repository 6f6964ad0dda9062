#pragma once
// Where the calendar window stands, in the twips the settings store "Left" and "Top" in: read at
// load, kept on a screen, and written back as one save.
#include "screen_metrics.h"
#include "twips_geometry.h"

#include <QPoint>
#include <optional>

class QWidget;
class SettingsStore;

class WindowPlace {
public:
    WindowPlace(QWidget& window, SettingsStore& store, const ScreenMetrics& metrics);

    // Moves the window to the stored place, or centred on the screen when none is stored, and
    // onto a screen when that place lies on none.
    void Restore(float windowWidthTwips, float windowHeightTwips);
    void MoveTo(float left, float top);
    // The window's place in twips: the stored twips while it stands where they put it, its
    // whole pixels once moved elsewhere.
    float LeftTwips() const;
    float TopTwips() const;
    // Brings a window that lies on no screen onto the nearest one, keeping its stored place for
    // when that screen comes back.
    void KeepOnScreen();
    // Writes "Top" and "Left" in one save, so that an end between them cannot store half a
    // place. False when the file could not be written.
    bool Write();

private:
    QWidget& window_;
    SettingsStore& store_;
    ScreenMetrics metrics_;
    TwipsGeometry twips_{metrics_};
    float leftTwips_ = 0;
    float topTwips_ = 0;
    // A stored place on no screen, and where the window shows instead.
    struct KeptPlace {
        float left = 0;
        float top = 0;
        QPoint shownAt;
    };
    std::optional<KeptPlace> keptPlace_;
};
