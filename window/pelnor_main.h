#pragma once
// The calendar's main window: a borderless window at the bottom of the stack holding the month
// title and the 7 x 7 grid of weekday headers and day numbers.
#include "day_watcher.h"
#include "month_grid.h"
#include "screen_metrics.h"
#include "twips_geometry.h"
#include "window_place.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>

class QLabel;
class PelnorMod;
class SettingsStore;
class TrayIconClient;

class PelnorMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLabelCount = 49;

    PelnorMain(PelnorMod& mod, SettingsStore& store, const ScreenMetrics& metrics,
               QWidget* parent = nullptr);

    // The load step: layout, settings and position, first show, holidays, current month.
    void Form_Load();
    // The unload step: writes the position. Runs once, however often it is asked for.
    void Form_Unload();
    // Writes a rendered month into the labels, then lowers the window to the bottom.
    void ApplyMonthGrid(const MonthGrid& grid);
    // Moves the window by an arrow key (codes 37 to 40; other keys leave it in place) with the
    // modifier mask (1 Shift, 2 Ctrl, 4 Alt), then takes a new backdrop once the keys pause.
    void Form_KeyDown(int keyCode, int shift);
    // A press on one of the 49 grid labels takes a new backdrop.
    void Label1_Click(int index);
    // Hides the window, copies the desktop under its place, makes the copy its background and
    // shows it again at the bottom of the stack. Where a compositing manager runs, the window is
    // translucent instead: the desktop shows through it, and nothing is copied.
    void RefreshBackdrop();
    // True while the window is translucent, a compositing manager showing the desktop under it.
    bool SeesThrough() const { return testAttribute(Qt::WA_TranslucentBackground); }
    // A mouse button went down: Button 1 left, 2 right, 4 middle; x and y in twips. A middle
    // press at 516 pixels is the tray icon's right press, and opens the menu.
    void Form_MouseDown(int button, int shift, float x, float y);
    // The day-change check: when the date is no longer stToday, the month is drawn again for
    // the new date at the same distance from the current month. Runs just past each midnight,
    // at least once a minute, and when the clock is set.
    void Timer1_Timer();
    // Opens the help file at its start, the way F1 on the window does.
    void Shwhlp();
    // The tray icon's ReleaseIcon, as the quit command asks before the unload.
    void ReleaseTrayIcon();

    QLabel* Label1(int index) const { return label1_.at(static_cast<size_t>(index)); }
    QLabel* Label2() const { return label2_; }
    // stToday, "yyyymmdd".
    QString Today() const;
    QString HelpFile() const { return helpFile_; }
    // The copy of the desktop the window shows as its background (white before the first).
    const QPixmap& Picture1() const { return picture1_; }
    // The window's place in twips, as stored.
    float LeftTwips() const { return place_.LeftTwips(); }
    float TopTwips() const { return place_.TopTwips(); }

public slots:
    // Writes "Top" and "Left" in one save; also used when the desktop session asks to save its
    // state.
    void WritePosition();
    // Brings a window that lies on no screen onto the nearest one, keeping its stored place for
    // when that screen comes back.
    void KeepOnScreen();

signals:
    // The popup menu is asked for, at the mouse pointer.
    void PopupMenuRequested(const QPoint& globalPosition);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window manager's close ends the calendar as the quit command does.
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateLabels();
    // Follows the wallpaper, the screens and the stacking from now on.
    void WatchTheDesktop();
    void PutUpTrayIcon();
    void TakeDownTrayIcon();
    // Asks the window manager for the keyboard (the arrow keys move the window).
    void TakeKeyboard();
    // A compositing manager started or stopped: the window is made again, translucent or not.
    void FollowCompositor(bool running);
    void ShowOverTheDesktop();
    void LayoutGrid();
    void LoadSettings();

    PelnorMod& mod_;
    SettingsStore& store_;
    ScreenMetrics metrics_;
    TwipsGeometry twips_{metrics_};
    std::array<QLabel*, kLabelCount> label1_{};
    QLabel* label2_ = nullptr;
    DayWatcher dayWatcher_; // holds stToday and looks for the next day
    QString helpFile_;
    QPixmap picture1_;
    bool copyFailureSaid_ = false;
    QTimer keyRefresh_;                  // the backdrop copy after a burst of keys
    TrayIconClient* trayIcon_ = nullptr; // holds objTrayIcon
    WindowPlace place_;
    bool unloaded_ = false;
    bool everShown_ = false;
};
