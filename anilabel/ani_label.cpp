/*
 * Implements a composite control whose host-facing properties are checked and then pushed onto the
 * inner label Label1, while Timer1's ticks drive one of several caption, visibility, colour or
 * font-size animations. Each numeric setter checks its value's range first; on failure it calls
 * Refuse, which leaves all state unchanged and records a message for TakeWriteError. Timer1 is
 * started and stopped only through UpdateTimer, which the constructor, the timer setters and the
 * show and hide events call. Text, the written font size and the foreground colour are stored
 * apart from Label1, so an animation can change what is drawn and SetAnimationStyle can restore
 * it.
 */
#include "ani_label.h"

#include "ansi_character_count.h"
#include "bgr_color.h"
#include "plimsa_log.h"
#include "round_half_even.h"
#include "screen_metrics.h"
#include "tick_rules.h"

#include <QEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Geometry at creation, in twips.
constexpr double kControlWidth = 1755;
constexpr double kControlHeight = 420;
constexpr double kLabelLeft = 45;
constexpr double kLabelTop = 30;
constexpr double kLabelWidth = 1635;
constexpr double kLabelHeight = 330;

// Beyond this a font would take the renderer a long while and fill no screen.
constexpr double kLargestFontPoints = 2048;

// The interface's 16-bit booleans: True is -1 (all bits set), False is 0.
constexpr qint16 kTrue = -1;
constexpr qint16 kFalse = 0;

qint16 FromBool(bool value) {
    return value ? kTrue : kFalse;
}

// True when value lies in T's range; with qint16 this keeps 16-bit members from truncating, and
// with quint32 it lets unsigned colour patterns in.
template <typename T> bool FitsIn(qint64 value) {
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

// A 32-bit colour comes signed (a system colour 0x80000000 + n is negative) or as the unsigned
// pattern of the same bits.
std::optional<qint32> ColorBits(qint64 value) {
    // Accepts -2147483648 to 4294967295. For example, 2147483653 (0x80000005) becomes the negative
    // qint32 with the same bits, system colour index 5. 4294967295 becomes -1, which ColorFromBgr
    // then refuses as an unknown system colour index.
    if (FitsIn<qint32>(value) || FitsIn<quint32>(value)) {
        return static_cast<qint32>(static_cast<quint32>(value));
    }
    return std::nullopt;
}

bool FitsInSingle(double value) {
    // Rejects NaN and infinities as well as finite values that would overflow the float member.
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

// System colours name colours of the desktop, which the application's palette holds; the inner
// label's own palette is the control's to change and says nothing about them.
std::optional<QColor> ResolvedColor(qint32 bgr) {
    return ColorFromBgr(bgr, QGuiApplication::palette());
}

// Alignment values 0, 1, 2: left, right, centre; the text always sits at the top of the label.
constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};

} // namespace

AniLabel::AniLabel(QWidget* parent) : QWidget(parent) {
    // The screen's twips-per-pixel must be read before any TwipsToPixels call below, since every
    // creation size is given in twips.
    const ScreenMetrics metrics = PrimaryScreenMetrics();
    twipsPerPixelX_ = metrics.twipsPerPixelX;
    twipsPerPixelY_ = metrics.twipsPerPixelY;

    setObjectName(QStringLiteral("AniLabel"));
    resize(TwipsToPixels(kControlWidth, twipsPerPixelX_),
           TwipsToPixels(kControlHeight, twipsPerPixelY_));

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(
        TwipsToPixels(kLabelLeft, twipsPerPixelX_), TwipsToPixels(kLabelTop, twipsPerPixelY_),
        TwipsToPixels(kLabelWidth, twipsPerPixelX_), TwipsToPixels(kLabelHeight, twipsPerPixelY_));
    Label1->setText(QStringLiteral("AniLabel"));
    // The filter lets eventFilter see Label1's mouse presses and releases so it can raise Click.
    Label1->installEventFilter(this);
    // The label's default Window colour becomes the starting BackColor; ApplyBackground then fills
    // with it because backStyle_ starts opaque.
    backColor_ = Label1->palette().color(QPalette::Window);
    ApplyBackground();
    ApplyFrame();

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(timerInterval_);
    connect(Timer1, &QTimer::timeout, this, &AniLabel::Timer1_Timer);
    // The widget is not yet visible here, so this leaves Timer1 stopped until showEvent.
    UpdateTimer();
}

// ---- properties backed by Label1 -------------------------------------------------------------

qint64 AniLabel::Alignment() const {
    // Only the horizontal bits are compared, because the label also carries AlignTop; for example,
    // AlignHCenter|AlignTop maps to 2.
    const Qt::Alignment horizontal = Label1->alignment() & Qt::AlignHorizontal_Mask;
    for (qint16 value = 0; value < 3; ++value) {
        if (horizontal == kAlignments[value]) {
            return value;
        }
    }
    // An alignment matching none of the three table entries reads back as 0 (left).
    return 0;
}

void AniLabel::SetAlignment(qint64 iAli) {
    if (!Takes16Bits("Alignment", iAli)) {
        return;
    }
    // Checked after the 16-bit test so that kAlignments is only ever indexed with 0 to 2.
    if (iAli < 0 || iAli > 2) {
        Refuse("Alignment", QString::number(iAli));
        return;
    }
    Label1->setAlignment(kAlignments[iAli] | Qt::AlignTop);
}

qint64 AniLabel::Appearance() const {
    return threeD_ ? 1 : 0;
}

// Any value is taken: 0 is flat, anything else 3-D. The difference shows in the border.
void AniLabel::SetAppearance(qint64 iAper) {
    if (!Takes16Bits("Appearance", iAper)) {
        return;
    }
    threeD_ = iAper != 0;
    ApplyFrame();
}

qint64 AniLabel::AutoSize() const {
    return FromBool(autoSize_);
}

void AniLabel::SetAutoSize(qint64 bASiz) {
    if (!Takes16Bits("AutoSize", bASiz)) {
        return;
    }
    autoSize_ = bASiz != 0;
    // Turning AutoSize off keeps whatever size Label1 last fitted to; only turning it on resizes.
    if (autoSize_) {
        Label1->adjustSize();
    }
}

qint64 AniLabel::BackColor() const {
    return BgrFromColor(backColor_);
}

void AniLabel::SetBackColor(qint64 lBCol) {
    const std::optional<qint32> bits = ColorBits(lBCol);
    // The value must pass both the 32-bit check and ColorFromBgr. A system colour is resolved
    // once, here, so BackColor later reads back the resolved colour's BGR, not the system value.
    const std::optional<QColor> color = bits ? ResolvedColor(*bits) : std::nullopt;
    if (!color) {
        Refuse("BackColor", QString::number(lBCol));
        return;
    }
    backColor_ = *color;
    ApplyBackground();
}

qint64 AniLabel::BackStyle() const {
    return backStyle_;
}

// 0 transparent, 1 opaque.
void AniLabel::SetBackStyle(qint64 iBStyl) {
    // No separate 16-bit check is needed, since only 0 and 1 pass.
    if (iBStyl != 0 && iBStyl != 1) {
        Refuse("BackStyle", QString::number(iBStyl));
        return;
    }
    backStyle_ = static_cast<qint16>(iBStyl);
    ApplyBackground();
}

qint64 AniLabel::BorderStyle() const {
    return borderStyle_;
}

// 0 none, 1 a single border.
void AniLabel::SetBorderStyle(qint64 iBrdSt) {
    if (iBrdSt != 0 && iBrdSt != 1) {
        Refuse("BorderStyle", QString::number(iBrdSt));
        return;
    }
    borderStyle_ = static_cast<qint16>(iBrdSt);
    ApplyFrame();
}

QString AniLabel::Text() const {
    return stText;
}

void AniLabel::SetText(const QString& sTxt) {
    stText = sTxt;
    // Makes GapLength count the new text at the next marquee tick.
    gapLength_ = -1;
    // Shows the whole new text at once, even in the middle of an animation.
    SetCaption(stText);
}

qint64 AniLabel::Enabled() const {
    return FromBool(Label1->isEnabled());
}

void AniLabel::SetEnabled(qint64 bAble) {
    if (!Takes16Bits("Enabled", bAble)) {
        return;
    }
    Label1->setEnabled(bAble != 0);
}

QString AniLabel::FontName() const {
    // Reports the family the font system actually matched, which can differ from the name last
    // written.
    return QFontInfo(Label1->font()).family();
}

void AniLabel::SetFontName(const QString& stFonNam) {
    QFont font = Label1->font();
    font.setFamily(stFonNam);
    SetLabelFont(font);
}

qint64 AniLabel::FontBold() const {
    return FromBool(Label1->font().bold());
}

void AniLabel::SetFontBold(qint64 bFonbld) {
    if (!Takes16Bits("FontBold", bFonbld)) {
        return;
    }
    QFont font = Label1->font();
    font.setBold(bFonbld != 0);
    SetLabelFont(font);
}

qint64 AniLabel::FontItalic() const {
    return FromBool(Label1->font().italic());
}

void AniLabel::SetFontItalic(qint64 bFonIta) {
    if (!Takes16Bits("FontItalic", bFonIta)) {
        return;
    }
    QFont font = Label1->font();
    font.setItalic(bFonIta != 0);
    SetLabelFont(font);
}

double AniLabel::FontSize() const {
    // Returns the size last written, not the size an animation is currently drawing.
    return sgFontSize;
}

void AniLabel::SetFontSize(double sgFonSiz) {
    if (!FitsInSingle(sgFonSiz)) {
        Refuse("FontSize", QString::number(sgFonSiz));
        return;
    }
    sgFontSize = static_cast<float>(sgFonSiz);
    // A size of 0 or less, or above kLargestFontPoints, is stored but leaves Label1's font
    // unchanged.
    RequestLabelFontSize(sgFontSize);
}

qint64 AniLabel::FontStrikethru() const {
    return FromBool(Label1->font().strikeOut());
}

void AniLabel::SetFontStrikethru(qint64 bFonSS) {
    if (!Takes16Bits("FontStrikethru", bFonSS)) {
        return;
    }
    QFont font = Label1->font();
    font.setStrikeOut(bFonSS != 0);
    SetLabelFont(font);
}

qint64 AniLabel::FontUnderline() const {
    return FromBool(Label1->font().underline());
}

void AniLabel::SetFontUnderline(qint64 bFonUdr) {
    if (!Takes16Bits("FontUnderline", bFonUdr)) {
        return;
    }
    QFont font = Label1->font();
    font.setUnderline(bFonUdr != 0);
    SetLabelFont(font);
}

qint64 AniLabel::ForeColor() const {
    // Read from Label1's palette, so it reports the colour drawn now, including one set by the
    // colour-change animation. A system colour reads back as its resolved value.
    return BgrFromColor(Label1->palette().color(QPalette::WindowText));
}

void AniLabel::SetForeColor(qint64 lFCol) {
    const std::optional<qint32> bits = ColorBits(lFCol);
    const std::optional<QColor> color = bits ? ResolvedColor(*bits) : std::nullopt;
    if (!color) {
        Refuse("ForeColor", QString::number(lFCol));
        return;
    }
    // The unresolved bits are kept so SetAnimationStyle can resolve the same colour, system colour
    // included, again.
    lForeColor = *bits;
    SetLabelColor(*color);
}

double AniLabel::Height() const {
    // Label1's pixel height converted to twips and narrowed to single precision; for example, 22
    // pixels at 15 twips per pixel reads 330.
    return static_cast<float>(Label1->height() * twipsPerPixelY_);
}

void AniLabel::SetHeight(double sHt) {
    // The negated comparison also rejects NaN. The second test keeps the pixel count within the
    // largest size a widget can have.
    if (!(sHt >= 0) || sHt / twipsPerPixelY_ > QWIDGETSIZE_MAX) {
        Refuse("Height", QString::number(sHt));
        return;
    }
    Label1->resize(Label1->width(), TwipsToPixels(sHt, twipsPerPixelY_));
}

double AniLabel::Width() const {
    return static_cast<float>(Label1->width() * twipsPerPixelX_);
}

void AniLabel::SetWidth(double sWd) {
    if (!(sWd >= 0) || sWd / twipsPerPixelX_ > QWIDGETSIZE_MAX) {
        Refuse("Width", QString::number(sWd));
        return;
    }
    Label1->resize(TwipsToPixels(sWd, twipsPerPixelX_), Label1->height());
}

// ---- Timer1 ------------------------------------------------------------------------------------

qint64 AniLabel::TimerOn() const {
    return FromBool(timerEnabled_);
}

void AniLabel::SetTimerOn(qint64 bTmOn) {
    if (!Takes16Bits("TimerOn", bTmOn)) {
        return;
    }
    timerEnabled_ = bTmOn != 0;
    UpdateTimer();
}

qint64 AniLabel::TimerInterval() const {
    return timerInterval_;
}

// An interval of 0 keeps the timer quiet rather than firing on every pass of the event loop.
void AniLabel::SetTimerInterval(qint64 lTmItvl) {
    // 0 is accepted; UpdateTimer then stops the timer.
    if (lTmItvl < 0 || !FitsIn<qint32>(lTmItvl)) {
        Refuse("TimerInterval", QString::number(lTmItvl));
        return;
    }
    timerInterval_ = static_cast<qint32>(lTmItvl);
    UpdateTimer();
}

void AniLabel::AniOn() {
    // Goes through the property setter so that the timer state and UpdateTimer follow the same
    // path as a host write.
    SetTimerOn(kTrue);
}

void AniLabel::AniOff() {
    SetTimerOn(kFalse);
}

void AniLabel::UpdateTimer() {
    // Failing any one of the three conditions stops the timer.
    const bool run = timerEnabled_ && timerInterval_ > 0 && SeenOnScreen();
    if (!run) {
        Timer1->stop();
        return;
    }
    // Restarting only when the interval changed or the timer is idle keeps repeated calls, such as
    // a show event, from resetting the countdown in progress.
    if (Timer1->interval() != timerInterval_ || !Timer1->isActive()) {
        Timer1->start(timerInterval_);
    }
}

bool AniLabel::SeenOnScreen() const {
    return isVisible() && !window()->isMinimized();
}

void AniLabel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    UpdateTimer();
}

void AniLabel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    UpdateTimer();
}

bool AniLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label1) {
        if (event->type() == QEvent::MouseButtonPress) {
            // Remembers whether this was a left-button press; a press with any other button clears
            // it.
            label1Pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A click needs a left-button press and a left-button release on Label1, with the
            // release inside its rectangle and Label1 enabled. Dragging off before releasing
            // raises nothing.
            const bool click = label1Pressed_ && Label1->isEnabled() &&
                               mouse->button() == Qt::LeftButton &&
                               Label1->rect().contains(mouse->position().toPoint());
            // Cleared on every release, so a later release without a new press is never a click.
            label1Pressed_ = false;
            if (click) {
                Label1_Click();
            }
        }
    }
    // The event is never consumed, so Label1 still handles it.
    return QWidget::eventFilter(watched, event);
}

void AniLabel::Label1_Click() {
    emit Click();
}

void AniLabel::Refuse(const char* property, const QString& value) {
    // Only the latest refusal is kept; a second one before TakeWriteError overwrites the first.
    writeError_ = QStringLiteral("AniLabel.%1 cannot be %2; left as it was")
                      .arg(QLatin1String(property), value);
    qCWarning(lcPlimsa, "%s", qUtf8Printable(writeError_));
}

bool AniLabel::Takes16Bits(const char* property, qint64 value) {
    if (!FitsIn<qint16>(value)) {
        Refuse(property, QString::number(value));
        return false;
    }
    return true;
}

QString AniLabel::TakeWriteError() {
    // Returns the message and leaves an empty one behind, so each refusal is reported once.
    return std::exchange(writeError_, QString());
}

// ---- the animation ---------------------------------------------------------------------------

qint64 AniLabel::AnimationStyle() const {
    return iAnimationStyle;
}

void AniLabel::SetAnimationStyle(qint64 iAniStyl) {
    if (!Takes16Bits("AnimationStyle", iAniStyl)) {
        return;
    }
    iAnimationStyle = static_cast<qint16>(iAniStyl);
    // Switching style restores what the animations alter: the full text, visibility hidden by
    // blinking, the written foreground colour (black as a fallback) and the written font size.
    SetCaption(stText);
    Label1->setVisible(true);
    SetLabelColor(ResolvedColor(lForeColor).value_or(Qt::black));
    RequestLabelFontSize(sgFontSize);
}

void AniLabel::SeedRandomSource(quint32 seed) {
    random_.Seed(seed);
}

void AniLabel::Timer1_Timer() {
    switch (iAnimationStyle) {
    case AS_BLINK:
        // Each tick turns a hidden label visible and a visible one hidden.
        Label1->setVisible(Label1->isHidden());
        break;
    case AS_COLCHG: {
        // The scaled draw, rounded half to even, is taken directly as a plain BGR colour value.
        const double drawn = RoundHalfEven(static_cast<double>(random_.Next()) * 16777214.0);
        SetLabelColor(*ResolvedColor(static_cast<qint32>(drawn)));
        break;
    }
    case AS_MARQUEE_L:
    case AS_MARQUEE_R: {
        const qsizetype gap = GapLength();
        iStepCount = NextMarqueeStep(iStepCount, stText.size(), gap);
        // The step count, advanced against the text length and gap, picks the caption; the last
        // argument tells MarqueeCaption whether the style is leftward.
        SetCaption(MarqueeCaption(stText, gap, iStepCount, iAnimationStyle == AS_MARQUEE_L));
        break;
    }
    case AS_GROWBIG:
    case AS_GROWSMALL: {
        const bool grow = iAnimationStyle == AS_GROWBIG;
        iSizeCount = NextSizeStep(iSizeCount);
        // Size step n scales the written size by 1.2^n when growing or 0.8^n when shrinking; for
        // example, 10 points at step 2 gives 14.4 or 6.4.
        const double factor = std::pow(grow ? 1.2 : 0.8, iSizeCount);
        RequestLabelFontSize(static_cast<float>(factor * static_cast<double>(sgFontSize)));
        // If the drawn size rounds back to the written size, the scaled step is too small to see,
        // so the size moves by n whole points instead. For example, shrinking 2-point text at step
        // 1 asks for 1.6; if that draws as 2, it asks for 1.
        if (RoundHalfEven(sgFontSize) == RoundHalfEven(LabelFontSizeInUse())) {
            RequestLabelFontSize(
                static_cast<float>(grow ? sgFontSize + iSizeCount : sgFontSize - iSizeCount));
        }
        break;
    }
    case AS_STEP:
        // Counts against the text's UTF-16 length, whereas the marquee gap uses the code page 932
        // character count.
        iStepCount = NextTypewriterStep(iStepCount, stText.size());
        SetCaption(TypewriterCaption(stText, iStepCount));
        break;
    default:
        break;
    }
}

qsizetype AniLabel::GapLength() {
    // Counted once per text and kept until SetText resets it to -1.
    if (gapLength_ < 0) {
        gapLength_ = Cp932CharacterCount(stText);
    }
    return gapLength_;
}

// ---- Label1 helpers ---------------------------------------------------------------------------

void AniLabel::SetCaption(const QString& caption) {
    Label1->setText(caption);
    // Refitting after every caption keeps an auto-sized label matched to the text while the
    // marquee or typewriter changes it.
    if (autoSize_) {
        Label1->adjustSize();
    }
}

void AniLabel::SetLabelColor(const QColor& color) {
    // Editing a copy of Label1's palette keeps its other roles, including the background colour.
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, color);
    Label1->setPalette(palette);
}

void AniLabel::SetLabelFont(const QFont& font) {
    Label1->setFont(font);
    if (autoSize_) {
        Label1->adjustSize();
    }
}

void AniLabel::RequestLabelFontSize(double points) {
    // The negated test also rejects NaN. A rejected request leaves the current font in place and
    // reports no error.
    if (!(points > 0) || points > kLargestFontPoints) {
        return;
    }
    QFont font = Label1->font();
    font.setPointSizeF(points);
    SetLabelFont(font);
}

double AniLabel::LabelFontSizeInUse() const {
    // QFontInfo reports the matched font, so this can differ from the size requested.
    return QFontInfo(Label1->font()).pointSizeF();
}

void AniLabel::ApplyFrame() {
    // Appearance only matters when a border is shown: a sunken panel for 3-D, a plain box for
    // flat.
    if (borderStyle_ == 0) {
        Label1->setFrameStyle(QFrame::NoFrame);
    } else {
        Label1->setFrameStyle(threeD_ ? (QFrame::Panel | QFrame::Sunken)
                                      : (QFrame::Box | QFrame::Plain));
    }
}

void AniLabel::ApplyBackground() {
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::Window, backColor_);
    Label1->setPalette(palette);
    // Transparent (0) turns filling off so the parent shows through, while backColor_ is still
    // kept for later.
    Label1->setAutoFillBackground(backStyle_ == 1);
}
