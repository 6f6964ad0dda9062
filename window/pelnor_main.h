#pragma once
// The calendar's main window: a borderless window at the bottom of the stack holding the month
// title and the 7 x 7 grid of weekday headers and day numbers.
#include "month_grid.h"
#include "screen_metrics.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>

class QLabel;
class PelnorMod;
class SettingsStore;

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
    // shows it again at the bottom of the stack.
    void RefreshBackdrop();
    // A mouse button went down: Button 1 left, 2 right, 4 middle; x and y in twips. A middle
    // press at 516 pixels is the tray icon's right press, and opens the menu.
    void Form_MouseDown(int button, int shift, float x, float y);
    // The day-change check: when the date is no longer stToday, the month is drawn again for
    // the new date at the same distance from the current month.
    void Timer1_Timer();
    // Opens the help file at its start, the way F1 on the window does.
    void Shwhlp();
    // The tray icon's ReleaseIcon, as the quit command asks before the unload.
    void ReleaseTrayIcon();

    QLabel* Label1(int index) const { return label1_.at(static_cast<size_t>(index)); }
    QLabel* Label2() const { return label2_; }
    QString Today() const { return stToday_; }
    QString HelpFile() const { return helpFile_; }
    // The copy of the desktop the window shows as its background (white before the first).
    const QPixmap& Picture1() const { return picture1_; }
    // The window's place in twips, as stored.
    float LeftTwips() const;
    float TopTwips() const;

public slots:
    // Writes "Top" then "Left"; also used when the desktop session asks to save its state.
    void WritePosition();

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
    void PutUpTrayIcon();
    void TakeDownTrayIcon();
    void ScheduleDayCheck();
    // Asks the window manager for the keyboard (the arrow keys move the window).
    void TakeKeyboard();
    void LayoutGrid();
    void LoadSettings();
    void MoveToTwips(float left, float top);
    void SetGeometryTwips(QWidget* widget, double left, double top, double width,
                          double height) const;
    int XPixels(double twips) const;
    int YPixels(double twips) const;

    PelnorMod& mod_;
    SettingsStore& store_;
    ScreenMetrics metrics_;
    std::array<QLabel*, kLabelCount> label1_{};
    QLabel* label2_ = nullptr;
    QString stToday_;
    QString helpFile_;
    QPixmap picture1_;
    bool copyFailureSaid_ = false;
    QTimer keyRefresh_; // the backdrop copy after a burst of keys
    QTimer timer1_;     // the next day-change check
    QObject* objTrayIcon_ = nullptr;
    bool trayMenuOnWindow_ = false; // no notification area: the window's own right press
    float leftTwips_ = 0;
    float topTwips_ = 0;
    bool unloaded_ = false;
};
