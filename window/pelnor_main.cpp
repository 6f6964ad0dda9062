#include "pelnor_main.h"

#include "color_code.h"
#include "date_text.h"
#include "desktop_window.h"
#include "pelnor_mod.h"
#include "screen_backdrop.h"
#include "settings_store.h"
#include "stored_setting.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>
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
    setWindowTitle(QStringLiteral("Pelnor Main"));
    CreateLabels();
    connect(&mod_, &PelnorMod::MonthRendered, this, &PelnorMain::ApplyMonthGrid);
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
        label1_.at(static_cast<size_t>(index)) = label;
    }
}

void PelnorMain::Form_Load() {
    // The previous-instance test ran in the entry routine, before this window existed.
    // The tray icon goes up here once the tray library is in place.
    stToday_ = FormatDate(mod_.clock().Today(), u"yyyymmdd");
    LayoutGrid();
    LoadSettings();
    RefreshBackdrop();
    mod_.LoadHolidays();
    mod_.ShowCurrentMonth();
    helpFile_ = QStringLiteral("Pelnor.hlp");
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
    LoadConfigSettings(store_, mod_.settings);
}

void PelnorMain::RefreshBackdrop() {
    hide();
    // The desktop under the window's rectangle, taken while the window does not cover it,
    // becomes the window's background: the labels seem drawn on the desktop itself.
    const QRect backdrop(XPixels(leftTwips_), YPixels(topTwips_), XPixels(kWindowWidth),
                         YPixels(kWindowHeight));
    if (const QPixmap picture = CopyScreenArea(backdrop); !picture.isNull()) {
        QPalette palette = this->palette();
        palette.setBrush(QPalette::Window, QBrush(picture));
        setPalette(palette);
        setAutoFillBackground(true);
    }
    // Out of the taskbar and the pager from the window's first appearance on.
    if (!windowHandle()) {
        winId();
        KeepOutOfTaskbarAndPager(windowHandle());
    }
    SendToBottom(this);
    show();
}

void PelnorMain::ApplyMonthGrid(const MonthGrid& grid) {
    const QString& face = grid.fontName;
    label2_->setText(grid.title.caption);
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
    WritePosition();
    // The tray icon comes down here once the tray library is in place.
}

void PelnorMain::WritePosition() {
    WriteStored(store_, kTopKey, TopTwips());
    WriteStored(store_, kLeftKey, LeftTwips());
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
