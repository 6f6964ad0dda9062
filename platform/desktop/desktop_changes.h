#pragma once
// Announces the changes of the desktop that make a copy of it stale: a new wallpaper (the root
// window's _XROOTPMAP_ID or ESETROOT_PMAP_ID, which wallpaper setters update), a new picture
// in a desktop manager's window, and a change of the screens; and a change of the window
// manager's stacking order, which a desktop manager's window may have won over the calendar.
#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>

class DesktopChanges : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit DesktopChanges(QObject* parent = nullptr);
    ~DesktopChanges() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // Once per burst of changes (a wallpaper setter writes both properties).
    void BackdropChanged();
    // Screens came, went or changed their geometry.
    void ScreensChanged();
    // The window manager restacked some window, or a desktop manager came or went.
    void StackingChanged();

private:
    void WatchScreen(class QScreen* screen);
    void Announce();
    // Follows every desktop manager window: kept off the screen, its repaints reported.
    void WatchDesktopManagers();

    quint32 clientListAtom_ = 0;
    quint32 stackingAtom_ = 0;
    quint8 damageEvent_ = 0; // 0: no Damage extension
    QList<quint32> watchedManagers_;

    quint32 wallpaperAtom_ = 0;
    quint32 setrootAtom_ = 0;
    quint32 root_ = 0;
    bool announcing_ = false;
};
