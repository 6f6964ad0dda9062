#include "pelnor_main.h"

#include "after_first_paint.h"
#include "clock_changes.h"
#include "color_code.h"
#include "component/component_activation.h"
#include "component/dispatch.h"
#include "compositor_watch.h"
#include "date_text.h"
#include "day_change.h"
#include "desktop_changes.h"
#include "desktop_picture.h"
#include "desktop_window.h"
#include "help_window.h"
#include "keyboard_placement.h"
#include "month_announcement.h"
#include "pelnor_icon.h"
#include "pelnor_mod.h"
#include "round_half_even.h"
#include "screen_backdrop.h"
#include "screen_placement.h"
#include "settings_store.h"
#include "shell_notify_icon.h"
#include "stored_setting.h"
#include "window_handles.h"
#include "window_log.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QWindow>

namespace {

// Geometry of the design, in twips.
constexpr double kWindowWidth = 4200;
constexpr double kWindowHeight = 2970;
constexpr double kLabelWidth = 615;
constexpr double kLabelHeight = 375;
constexpr double kColumnPitch = 600;
constexpr double kRowPitch = 360;
constexpr double kGridTop = 450;
constexpr double kTitleLeft = 60;
constexpr double kTitleTop = 0;
constexpr double kTitleHeight = 360;

constexpr double kCreationDayPoints = 15.75;

// Picture1, the never-shown holder of the copy: larger than the window both ways.
constexpr double kPictureWidth = 4455;
constexpr double kPictureHeight = 3150;

// The tray icon of a window that is slow to show (or never shown) waits no longer than this.
constexpr std::chrono::milliseconds kTrayIconAtLatest{500};

// Keys closer together than this are one burst; auto-repeat comes every 30 to 40 ms.
constexpr int kKeyBurstPauseMs = 60;

// Button bits of Form_MouseDown.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;
// The mouse message the tray reports for a right-button press on its icon.
constexpr int kRightButtonDownMessage = 516;

const QString kMainCaption = QStringLiteral("Pelnor Main");
// clsTrelvo of the tray library (ProgID "Trelvo.clsTrelvo"), created by its class id.
const QString kTrayIconClass = QStringLiteral("{cf6b2ed8-e182-486c-8ab5-70f39f688cda}");
const QString kTrayTip = QStringLiteral("VantuPelnor");
const QString kHelpCaption = QStringLiteral("Temporaly Pelnor For Help");

int ButtonMaskOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return kLeftButton;
    case Qt::RightButton:
        return kRightButton;
    case Qt::MiddleButton:
        return kMiddleButton;
    default:
        return 0;
    }
}

// The key code of the handler's table for a Qt key: the arrows have theirs, every other key
// only has to be none of them.
int KeyCodeOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return kLeftArrow;
    case Qt::Key_Up:
        return kUpArrow;
    case Qt::Key_Right:
        return kRightArrow;
    case Qt::Key_Down:
        return kDownArrow;
    default:
        return 0;
    }
}

int ShiftMaskOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? kShiftBit : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? kCtrlBit : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? kAltBit : 0);
}

void SetTextColor(QLabel* label, ColorCode code) {
    const PaletteRgb rgb = PaletteColor(code);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(rgb.r, rgb.g, rgb.b));
    label->setPalette(palette);
}

void SetFace(QLabel* label, const QString& face, double points) {
    QFont font = label->font();
    font.setFamily(face);
    font.setPointSizeF(points);
    label->setFont(font);
}

void SetBold(QLabel* label, bool bold) {
    if (label->font().bold() != bold) {
        QFont font = label->font();
        font.setBold(bold);
        label->setFont(font);
    }
}

} // namespace

PelnorMain::PelnorMain(PelnorMod& mod, SettingsStore& store, const ScreenMetrics& metrics,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint),
      mod_(mod), store_(store), metrics_(metrics) {
    setWindowTitle(kMainCaption);
    // Holiday names show on hover although a window at the bottom is hardly ever active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_ShowWithoutActivating);
    CreateLabels();
    picture1_ = QPixmap(XPixels(kPictureWidth), YPixels(kPictureHeight));
    picture1_.fill(Qt::white);
    keyRefresh_.setSingleShot(true);
    keyRefresh_.setInterval(kKeyBurstPauseMs);
    connect(&keyRefresh_, &QTimer::timeout, this, &PelnorMain::RefreshBackdrop);
    timer1_.setSingleShot(true);
    connect(&timer1_, &QTimer::timeout, this, &PelnorMain::Timer1_Timer);
    // A clock set by hand moves midnight without the timer noticing: look again at once.
    connect(new ClockChanges(this), &ClockChanges::ClockSet, this, &PelnorMain::Timer1_Timer);
    connect(&mod_, &PelnorMod::MonthRendered, this, &PelnorMain::ApplyMonthGrid);
    auto* desktopChanges = new DesktopChanges(this);
    connect(desktopChanges, &DesktopChanges::BackdropChanged, this, &PelnorMain::RefreshBackdrop);
    connect(desktopChanges, &DesktopChanges::ScreensChanged, this, &PelnorMain::KeepOnScreen);
    connect(desktopChanges, &DesktopChanges::StackingChanged, this,
            [this] { KeepAboveDesktopManager(this); });
    // The visual is chosen when the native window is made, so before the first show.
    auto* compositor = new CompositorWatch(this);
    setAttribute(Qt::WA_TranslucentBackground, compositor->Running());
    connect(compositor, &CompositorWatch::RunningChanged, this, &PelnorMain::FollowCompositor);
}

void PelnorMain::CreateLabels() {
    label2_ = new QLabel(QStringLiteral("2001 January"), this);
    const QString creationFace = kFontNameKey.defaultValue.toString();
    QFont titleFont(creationFace);
    titleFont.setPointSizeF(kCreationDayPoints);
    titleFont.setItalic(true);
    label2_->setFont(titleFont);
    QPalette titlePalette = label2_->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(0, 255, 255));
    label2_->setPalette(titlePalette);
    label2_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetGeometryTwips(label2_, kTitleLeft, kTitleTop, kLabelWidth, kTitleHeight);

    for (int index = 0; index < kLabelCount; ++index) {
        const bool header = index < 7;
        auto* label =
            new QLabel(header ? WeekdayHeaderCaptions(false).at(static_cast<size_t>(index))
                              : QStringLiteral("00"),
                       this);
        QFont font(creationFace);
        font.setPointSizeF(header ? kHeaderPointSize : kCreationDayPoints);
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->resize(XPixels(kLabelWidth), YPixels(kLabelHeight));
        label->installEventFilter(this);
        label1_.at(static_cast<size_t>(index)) = label;
    }
}

void PelnorMain::Form_Load() {
    // The previous-instance test ran in the entry routine, before this window existed.
    // The icon and the tray's go up just after the month's first frame, which need not wait
    // for them.
    new AfterFirstPaint(
        this,
        [this] {
            if (!unloaded_) {
                setWindowIcon(PelnorIcon());
                PutUpTrayIcon();
            }
        },
        kTrayIconAtLatest);
    stToday_ = FormatDate(mod_.clock().Today(), u"yyyymmdd");
    LayoutGrid();
    LoadSettings();
    RefreshBackdrop();
    mod_.LoadHolidays();
    mod_.ShowCurrentMonth();
    helpFile_ = QStringLiteral("Pelnor.hlp");
    ScheduleDayCheck();
}

void PelnorMain::PutUpTrayIcon() {
    if (!NotificationAreaAvailable()) {
        trayMenuOnWindow_ = true; // every command stays reachable
    }
    const Activation made = CreateObject(kTrayIconClass, this);
    if (made.object == nullptr) {
        qCWarning(lcWindow, "no tray icon: %s", qUtf8Printable(made.error));
        trayMenuOnWindow_ = true;
        return;
    }
    objTrayIcon_ = made.object;
    QVariantList arguments{WindowHandleOf(this), IconHandleOf(windowIcon()), kTrayTip};
    const DispatchResult set = InvokeMethod(*objTrayIcon_, QStringLiteral("SetIcon"), arguments);
    if (!set.ok) {
        qCWarning(lcWindow, "no tray icon: %s", qUtf8Printable(set.error));
        trayMenuOnWindow_ = true;
    }
}

void PelnorMain::ReleaseTrayIcon() {
    if (objTrayIcon_ == nullptr) {
        return;
    }
    const DispatchResult released = InvokeMethod(*objTrayIcon_, QStringLiteral("ReleaseIcon"));
    if (!released.ok) {
        qCWarning(lcWindow, "the tray icon was not taken down: %s", qUtf8Printable(released.error));
    }
}

void PelnorMain::TakeDownTrayIcon() {
    ReleaseTrayIcon();
    delete objTrayIcon_;
    objTrayIcon_ = nullptr;
}

void PelnorMain::Timer1_Timer() {
    const QString now = FormatDate(mod_.clock().Today(), u"yyyymmdd");
    if (now != stToday_) {
        stToday_ = FormatDate(mod_.clock().Today(), u"yyyymmdd");
        mod_.ShowMonthOffset(0);
    }
    ScheduleDayCheck();
}

void PelnorMain::ScheduleDayCheck() {
    if (unloaded_) {
        return;
    }
    // Not every second: the next look is just past midnight, or within a minute at most.
    timer1_.start(static_cast<int>(MillisecondsToNextDayCheck(QDateTime::currentDateTime())));
}

void PelnorMain::Form_MouseDown(int button, int, float x, float) {
    const bool trayRightPress =
        (button & kMiddleButton) == kMiddleButton &&
        RoundHalfEven(x / metrics_.twipsPerPixelX) == kRightButtonDownMessage;
    // Without a notification area the window's own right button stands in for the icon's.
    const bool windowRightPress =
        button == kRightButton && (trayMenuOnWindow_ || !NotificationAreaAvailable());
    if (trayRightPress || windowRightPress) {
        emit PopupMenuRequested(QCursor::pos());
    }
}

void PelnorMain::Shwhlp() {
    setWindowTitle(kHelpCaption);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowTitle() == windowTitle()) {
            window->activateWindow();
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &f1); // handled before the caption goes back
            break;
        }
    }
    setWindowTitle(kMainCaption);
}

void PelnorMain::LayoutGrid() {
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            QLabel* label = Label1(7 * row + column);
            label->move(XPixels(kColumnPitch * column), YPixels(kGridTop + kRowPitch * row));
        }
    }
    resize(XPixels(kWindowWidth), YPixels(kWindowHeight));
    SetGeometryTwips(label2_, kTitleLeft, kTitleTop, kWindowWidth, kTitleHeight);
}

void PelnorMain::LoadSettings() {
    const auto centredLeft = static_cast<float>((metrics_.widthTwips - kWindowWidth) / 2);
    const auto centredTop = static_cast<float>((metrics_.heightTwips - kWindowHeight) / 2);
    MoveToTwips(ReadStored(store_, kLeftKey).value_or(centredLeft),
                ReadStored(store_, kTopKey).value_or(centredTop));
    KeepOnScreen();
    LoadConfigSettings(store_, mod_.settings);
}

void PelnorMain::RefreshBackdrop() {
    // Out of the taskbar and on the desktop itself from the window's first appearance on.
    if (!windowHandle()) {
        winId();
        MakePartOfTheDesktop(windowHandle());
    }
    if (SeesThrough()) {
        ShowOverTheDesktop();
        return;
    }
    const bool hadKeyboard = HasKeyboard(windowHandle());
    // The window's real place now: a window manager may have moved it since it was placed.
    const QRect backdrop(XPixels(LeftTwips()), YPixels(TopTwips()), XPixels(kWindowWidth),
                         YPixels(kWindowHeight));
    // The desktop's own picture holds no window, so the calendar need not hide for it; only a
    // copy of the screen does.
    QPixmap copy = DesktopPicture(backdrop);
    if (copy.isNull()) {
        hide();
        WaitUntilOffScreen(this);
        copy = CopyScreenArea(backdrop);
    }
    if (!copy.isNull() && !copy.size().isEmpty()) {
        QPainter painter(&picture1_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, copy);
    } else if (!copyFailureSaid_) {
        copyFailureSaid_ = true;
        qCWarning(lcWindow, "cannot copy the desktop under the calendar; keeping its previous "
                            "background");
    }
    // The labels are transparent and draw their text over the copy.
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(picture1_));
    setPalette(palette);
    setAutoFillBackground(true);
    SendToBottom(this);
    // Hiding took the keyboard away: a window that had it takes it back, so the arrow keys go on
    // moving it; any other shows without taking it from the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating, !hadKeyboard);
    show();
    if (hadKeyboard) {
        TakeKeyboard();
    }
}

void PelnorMain::ShowOverTheDesktop() {
    // The compositing manager draws the desktop under the window, and every later change of
    // it: the window paints only its text, over transparent pixels.
    setAutoFillBackground(false);
    SendToBottom(this);
    if (!isVisible()) {
        setAttribute(Qt::WA_ShowWithoutActivating, true);
        show();
    }
}

void PelnorMain::FollowCompositor(bool running) {
    if (running == SeesThrough()) {
        return;
    }
    const bool shown = isVisible();
    const bool hadKeyboard = shown && HasKeyboard(windowHandle());
    // A window's visual is fixed when it is made: the native window is made again, with an alpha
    // channel or without. The widget, its place, its handle and the tray icon stay.
    hide();
    destroy(true, false); // the dialogs it owns keep their windows
    setAttribute(Qt::WA_TranslucentBackground, running);
    // Turning translucency on also turned off the background fill; the copy needs it back.
    setAttribute(Qt::WA_NoSystemBackground, running);
    if (shown) {
        RefreshBackdrop();
        if (hadKeyboard) {
            TakeKeyboard();
        }
    }
}

void PelnorMain::Form_KeyDown(int keyCode, int shift) {
    const PlacementArea area{static_cast<float>(metrics_.widthTwips),
                             static_cast<float>(metrics_.heightTwips),
                             static_cast<float>(kWindowWidth), static_cast<float>(kWindowHeight),
                             static_cast<float>(metrics_.twipsPerPixelX)};
    const TwipsPlace to = PlaceAfterKey(keyCode, shift, {LeftTwips(), TopTwips()}, area);
    MoveToTwips(to.left, to.top);
    // Hidden while it copies, the window would miss the keys that follow at once (Shift then
    // the arrow of Shift+Right, a held key's repeats): the keys of a burst move it one by one,
    // and the copy is taken once they pause.
    keyRefresh_.start();
}

void PelnorMain::Label1_Click(int) {
    RefreshBackdrop();
}

void PelnorMain::mousePressEvent(QMouseEvent* event) {
    const int button = ButtonMaskOf(event->button());
    if (button == kLeftButton) {
        // A window manager gives a window of the desktop no keyboard on a click; it asks.
        TakeKeyboard();
        AnnounceMonth(label2_);
    }
    Form_MouseDown(button, ShiftMaskOf(event->modifiers()),
                   static_cast<float>(event->position().x() * metrics_.twipsPerPixelX),
                   static_cast<float>(event->position().y() * metrics_.twipsPerPixelY));
}

void PelnorMain::TakeKeyboard() {
    // Asked before the window manager has mapped it again, the request would be dropped.
    WaitUntilOnScreen(this);
    AskForKeyboard(windowHandle());
}

void PelnorMain::keyPressEvent(QKeyEvent* event) {
    Form_KeyDown(KeyCodeOf(event->key()), ShiftMaskOf(event->modifiers()));
    if (event->key() == Qt::Key_F1) {
        // The key's copy first, as it comes before the help: taken later, it would hold the
        // help window opened over the calendar.
        keyRefresh_.stop();
        RefreshBackdrop();
        ShowHelp(helpFile_, mod_.ProgramDir());
    }
}

bool PelnorMain::eventFilter(QObject* watched, QEvent* event) {
    // Only the left button clicks a label; the others go on to the window, as over its empty
    // area (the right one opens the menu where there is no tray).
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int index = 0; index < kLabelCount; ++index) {
            if (watched == Label1(index)) {
                Label1_Click(index);
                TakeKeyboard();
                AnnounceMonth(label2_);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PelnorMain::ApplyMonthGrid(const MonthGrid& grid) {
    const QString& face = grid.fontName;
    label2_->setText(grid.title.caption);
    // Screen readers name the window and its title by the month, in the title's notation.
    setAccessibleName(grid.accessibleName);
    label2_->setAccessibleName(grid.accessibleName);
    for (size_t i = 0; i < grid.headers.size(); ++i) {
        label1_.at(i)->setText(grid.headers.at(i).caption);
    }

    SetFace(label2_, face, kTitlePointSize); // the title keeps its italic
    for (int index = 0; index < kLabelCount; ++index) {
        SetFace(Label1(index), face, index < 7 ? kHeaderPointSize : kDayPointSize);
    }

    SetTextColor(label2_, grid.title.color);
    for (size_t i = 0; i < grid.headers.size(); ++i) {
        SetTextColor(label1_.at(i), grid.headers.at(i).color);
    }

    for (size_t i = 0; i < grid.days.size(); ++i) {
        const DayCell& cell = grid.days.at(i);
        QLabel* label = label1_.at(7 + i);
        SetBold(label, false);
        label->setAccessibleName(cell.accessibleName);
        label->setAccessibleDescription(cell.accessibleDescription);
        if (cell.outside) {
            label->setText(QString());
            // A tooltip of another month over an empty cell would be wrong.
            label->setToolTip(QString());
            continue;
        }
        SetTextColor(label, cell.color);
        label->setToolTip(cell.tooltip);
        label->setText(cell.caption);
        SetBold(label, cell.bold);
    }
    SendToBottom(this);
}

void PelnorMain::Form_Unload() {
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    timer1_.stop();
    WritePosition();
    TakeDownTrayIcon();
}

void PelnorMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
    QCoreApplication::quit();
}

void PelnorMain::WritePosition() {
    // A place that lay on no screen stays stored until the user moves the calendar.
    const bool kept = keptPlace_ && pos() == keptPlace_->shownAt;
    WriteStored(store_, kTopKey, kept ? keptPlace_->top : TopTwips());
    WriteStored(store_, kLeftKey, kept ? keptPlace_->left : LeftTwips());
}

void PelnorMain::KeepOnScreen() {
    const bool kept = keptPlace_ && pos() == keptPlace_->shownAt;
    const float left = kept ? keptPlace_->left : LeftTwips();
    const float top = kept ? keptPlace_->top : TopTwips();
    const QRect wanted(XPixels(left), YPixels(top), width(), height());
    const QPoint place = PlaceOnScreens(wanted, ScreenGeometries());
    if (place == wanted.topLeft()) {
        if (kept) {
            MoveToTwips(left, top); // its screen is back
        }
        keptPlace_.reset();
        return;
    }
    move(place);
    keptPlace_ = KeptPlace{left, top, place};
}

float PelnorMain::LeftTwips() const {
    // Keep the stored twips while the window stands where they put it; a move elsewhere (by the
    // window manager or the keyboard) is measured in whole pixels.
    if (pos().x() == XPixels(leftTwips_)) {
        return leftTwips_;
    }
    return static_cast<float>(PixelsToTwips(pos().x(), metrics_.twipsPerPixelX));
}

float PelnorMain::TopTwips() const {
    if (pos().y() == YPixels(topTwips_)) {
        return topTwips_;
    }
    return static_cast<float>(PixelsToTwips(pos().y(), metrics_.twipsPerPixelY));
}

void PelnorMain::MoveToTwips(float left, float top) {
    keptPlace_.reset();
    leftTwips_ = left;
    topTwips_ = top;
    move(XPixels(left), YPixels(top));
}

void PelnorMain::SetGeometryTwips(QWidget* widget, double left, double top, double width,
                                  double height) const {
    widget->setGeometry(XPixels(left), YPixels(top), XPixels(width), YPixels(height));
}

int PelnorMain::XPixels(double twips) const {
    return TwipsToPixels(twips, metrics_.twipsPerPixelX);
}
int PelnorMain::YPixels(double twips) const {
    return TwipsToPixels(twips, metrics_.twipsPerPixelY);
}
