#include "pelnor_main.h"

#include "after_first_paint.h"
#include "color_code.h"
#include "compositor_watch.h"
#include "date_text.h"
#include "desktop_changes.h"
#include "desktop_picture.h"
#include "desktop_window.h"
#include "font_substitutes.h"
#include "help_window.h"
#include "keyboard_placement.h"
#include "month_announcement.h"
#include "pelnor_icon.h"
#include "pelnor_mod.h"
#include "screen_backdrop.h"
#include "settings_store.h"
#include "stored_setting.h"
#include "tray_icon_client.h"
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

// The window's layout, in twips.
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

const QString kMainCaption = QStringLiteral("Pelnor Main");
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
      mod_(mod), store_(store), metrics_(metrics), dayWatcher_(mod.clock()),
      trayIcon_(new TrayIconClient(this)), place_(*this, store, metrics) {
    setWindowTitle(kMainCaption);
    // Holiday names show on hover although a window at the bottom is hardly ever active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_ShowWithoutActivating);
    CreateLabels();
    picture1_ = QPixmap(twips_.X(kPictureWidth), twips_.Y(kPictureHeight));
    picture1_.fill(Qt::white);
    keyRefresh_.setSingleShot(true);
    keyRefresh_.setInterval(kKeyBurstPauseMs);
    connect(&keyRefresh_, &QTimer::timeout, this, &PelnorMain::RefreshBackdrop);
    connect(&dayWatcher_, &DayWatcher::LookDue, this, &PelnorMain::Timer1_Timer);
    connect(&mod_, &PelnorMod::MonthRendered, this, &PelnorMain::ApplyMonthGrid);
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
    label2_->setGeometry(twips_.Rect(kTitleLeft, kTitleTop, kLabelWidth, kTitleHeight));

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
        label->resize(twips_.X(kLabelWidth), twips_.Y(kLabelHeight));
        label->installEventFilter(this);
        label1_.at(static_cast<size_t>(index)) = label;
    }
}

void PelnorMain::WatchTheDesktop() {
    auto* desktopChanges = new DesktopChanges(this);
    connect(desktopChanges, &DesktopChanges::BackdropChanged, this, &PelnorMain::RefreshBackdrop);
    connect(desktopChanges, &DesktopChanges::ScreensChanged, this, &PelnorMain::KeepOnScreen);
    connect(desktopChanges, &DesktopChanges::StackingChanged, this,
            [this] { KeepAboveDesktopManager(this); });
    // A desktop manager that came in the moments before is not announced.
    KeepAboveDesktopManager(this);
}

void PelnorMain::Form_Load() {
    // The previous-instance test ran in the entry routine, before this window existed.
    // The watch of the desktop, the icon and the tray's go up just after the month's first
    // frame, which need not wait for their questions to the X server.
    new AfterFirstPaint(
        this,
        [this] {
            if (!unloaded_) {
                WatchTheDesktop();
                setWindowIcon(PelnorIcon());
                PutUpTrayIcon();
            }
        },
        kTrayIconAtLatest);
    dayWatcher_.Start();
    LayoutGrid();
    LoadSettings();
    RefreshBackdrop();
    mod_.LoadHolidays();
    mod_.ShowCurrentMonth();
    helpFile_ = QStringLiteral("Pelnor.hlp");
}

QString PelnorMain::Today() const {
    return FormatDate(dayWatcher_.Today(), u"yyyymmdd");
}

void PelnorMain::PutUpTrayIcon() {
    trayIcon_->PutUp(*this);
}

void PelnorMain::ReleaseTrayIcon() {
    trayIcon_->Release();
}

void PelnorMain::TakeDownTrayIcon() {
    trayIcon_->TakeDown();
}

void PelnorMain::Timer1_Timer() {
    if (dayWatcher_.Look()) {
        mod_.ShowMonthOffset(0);
    }
}

void PelnorMain::Form_MouseDown(int button, int, float x, float) {
    const bool trayRightPress =
        TrayIconClient::IsIconRightPress(button, x, metrics_.twipsPerPixelX);
    // Without a notification area the window's own right button stands in for the icon's.
    const bool windowRightPress = button == kRightButton && trayIcon_->MenuOnWindow();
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
            label->move(twips_.X(kColumnPitch * column), twips_.Y(kGridTop + kRowPitch * row));
        }
    }
    resize(twips_.X(kWindowWidth), twips_.Y(kWindowHeight));
    label2_->setGeometry(twips_.Rect(kTitleLeft, kTitleTop, kWindowWidth, kTitleHeight));
}

void PelnorMain::LoadSettings() {
    place_.Restore(static_cast<float>(kWindowWidth), static_cast<float>(kWindowHeight));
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
    const bool shown = isVisible();
    const bool hadKeyboard = shown && HasKeyboard(windowHandle());
    // The window's real place now: a window manager may have moved it since it was placed.
    const QRect backdrop(twips_.X(LeftTwips()), twips_.Y(TopTwips()), twips_.X(kWindowWidth),
                         twips_.Y(kWindowHeight));
    // The desktop's own picture holds no window, so the calendar need not hide for it; only a
    // copy of the screen does.
    QPixmap copy = DesktopPicture(backdrop);
    if (copy.isNull()) {
        if (shown) {
            hide();
            WaitUntilOffScreen(this);
        }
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
    // At its first showing the window is stacked just after, by the month's display and by the
    // desktop watch, once the window manager has it.
    if (everShown_) {
        SendToBottom(this);
    }
    everShown_ = true;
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
    everShown_ = true;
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
    place_.MoveTo(to.left, to.top);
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
    const QString face = FaceToAskFor(grid.fontName);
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
    dayWatcher_.Stop();
    WritePosition();
    TakeDownTrayIcon();
}

void PelnorMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
    QCoreApplication::quit();
}

void PelnorMain::WritePosition() {
    place_.Write();
}

void PelnorMain::KeepOnScreen() {
    place_.KeepOnScreen();
}
