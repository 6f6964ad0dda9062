#pragma once
// The calendar's side of the notification-area icon: the tray library's clsTrelvo object, made
// by its class id and driven by name, and the decoding of what the icon reports back.
#include <QObject>

class QWidget;

class TrayIconClient : public QObject {
    Q_OBJECT
public:
    explicit TrayIconClient(QObject* parent = nullptr);
    ~TrayIconClient() override;

    // Creates the tray object and asks it for an icon with the window's handle and icon and the
    // tooltip "VantuPelnor". Where that fails, or no notification area is there, the window's own
    // right press is to open the menu instead.
    void PutUp(QWidget& window);
    // The object's ReleaseIcon; nothing when there is no object. Harmless when asked twice.
    void Release();
    // Release, then the object is let go.
    void TakeDown();
    bool HasObject() const { return object_ != nullptr; }
    // No icon stands for the calendar: the menu opens on the window's own right press.
    bool MenuOnWindow() const;

    // The icon's right press as the window receives it: the shell's mouse message arrives as a
    // middle press (button mask 4) at x = that message's number in pixels.
    static bool IsIconRightPress(int button, float xTwips, double twipsPerPixelX);

private:
    QObject* object_ = nullptr;
    bool menuOnWindow_ = false;
};
