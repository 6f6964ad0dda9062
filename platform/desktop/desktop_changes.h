#pragma once
// Announces the changes of the desktop that make a copy of it stale: a new wallpaper (the root
// window's _XROOTPMAP_ID or ESETROOT_PMAP_ID, which wallpaper setters update) and a change of a
// screen's geometry.
#include <QAbstractNativeEventFilter>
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

private:
    void WatchScreen(class QScreen* screen);
    void Announce();

    quint32 wallpaperAtom_ = 0;
    quint32 setrootAtom_ = 0;
    quint32 root_ = 0;
    bool announcing_ = false;
};
