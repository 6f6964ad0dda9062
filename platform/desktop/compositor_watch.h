#pragma once
// Follows whether a compositing manager runs on the display's screen: it owns the selection
// _NET_WM_CM_S<screen> while it runs (picom, xfwm4, KWin, mutter; under Xwayland too). A
// window over the desktop can then be translucent and let the desktop show through it live.
// Told by the X server when the selection changes hands: nothing runs while nothing changes.
#include <QAbstractNativeEventFilter>
#include <QObject>

class CompositorWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit CompositorWatch(QObject* parent = nullptr);
    ~CompositorWatch() override;

    // True while a compositing manager owns the selection; false outside X11.
    bool Running() const { return running_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // A compositing manager started (true) or stopped (false).
    void RunningChanged(bool running);

private:
    quint32 selection_ = 0;
    quint8 selectionNotifyEvent_ = 0; // 0: the X server cannot tell (no XFixes)
    bool running_ = false;
};
