#include "ani_label.h"

#include "ansi_character_count.h"
#include "bgr_color.h"
#include "plimsa_log.h"
#include "round_half_even.h"
#include "screen_metrics.h"
#include "tick_rules.h"

#include <QEvent>
#include <QFontInfo>
#include <QMouseEvent>
#include <cmath>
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

constexpr qint16 kTrue = -1;
constexpr qint16 kFalse = 0;

qint16 FromBool(bool value) {
    return value ? kTrue : kFalse;
}

// Alignment values 0, 1, 2: left, right, centre; the text always sits at the top of the label.
constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};

} // namespace

AniLabel::AniLabel(QWidget* parent) : QWidget(parent) {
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
    Label1->installEventFilter(this);
    backColor_ = Label1->palette().color(QPalette::Window);
    ApplyBackground();
    ApplyFrame();

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(timerInterval_);
    connect(Timer1, &QTimer::timeout, this, &AniLabel::Timer1_Timer);
    UpdateTimer();
}

// ---- properties backed by Label1 -------------------------------------------------------------

qint16 AniLabel::Alignment() const {
    const Qt::Alignment horizontal = Label1->alignment() & Qt::AlignHorizontal_Mask;
    for (qint16 value = 0; value < 3; ++value) {
        if (horizontal == kAlignments[value]) {
            return value;
        }
    }
    return 0;
}

void AniLabel::SetAlignment(qint16 iAli) {
    if (iAli < 0 || iAli > 2) {
        Refuse("Alignment", QString::number(iAli));
        return;
    }
    Label1->setAlignment(kAlignments[iAli] | Qt::AlignTop);
}

qint16 AniLabel::Appearance() const {
    return threeD_ ? 1 : 0;
}

// Any value is taken: 0 is flat, anything else 3-D. The difference shows in the border.
void AniLabel::SetAppearance(qint16 iAper) {
    threeD_ = iAper != 0;
    ApplyFrame();
}

qint16 AniLabel::AutoSize() const {
    return FromBool(autoSize_);
}

void AniLabel::SetAutoSize(qint16 bASiz) {
    autoSize_ = bASiz != 0;
    if (autoSize_) {
        Label1->adjustSize();
    }
}

qint32 AniLabel::BackColor() const {
    return BgrFromColor(backColor_);
}

void AniLabel::SetBackColor(qint32 lBCol) {
    const std::optional<QColor> color = ColorFromBgr(lBCol, Label1->palette());
    if (!color) {
        Refuse("BackColor", QString::number(lBCol));
        return;
    }
    backColor_ = *color;
    ApplyBackground();
}

qint16 AniLabel::BackStyle() const {
    return backStyle_;
}

// 0 transparent, 1 opaque.
void AniLabel::SetBackStyle(qint16 iBStyl) {
    if (iBStyl != 0 && iBStyl != 1) {
        Refuse("BackStyle", QString::number(iBStyl));
        return;
    }
    backStyle_ = iBStyl;
    ApplyBackground();
}

qint16 AniLabel::BorderStyle() const {
    return borderStyle_;
}

// 0 none, 1 a single border.
void AniLabel::SetBorderStyle(qint16 iBrdSt) {
    if (iBrdSt != 0 && iBrdSt != 1) {
        Refuse("BorderStyle", QString::number(iBrdSt));
        return;
    }
    borderStyle_ = iBrdSt;
    ApplyFrame();
}

QString AniLabel::Text() const {
    return stText;
}

void AniLabel::SetText(const QString& sTxt) {
    stText = sTxt;
    gapLength_ = -1;
    SetCaption(stText);
}

qint16 AniLabel::Enabled() const {
    return FromBool(Label1->isEnabled());
}

void AniLabel::SetEnabled(qint16 bAble) {
    Label1->setEnabled(bAble != 0);
}

QString AniLabel::FontName() const {
    return QFontInfo(Label1->font()).family();
}

void AniLabel::SetFontName(const QString& stFonNam) {
    QFont font = Label1->font();
    font.setFamily(stFonNam);
    SetLabelFont(font);
}

qint16 AniLabel::FontBold() const {
    return FromBool(Label1->font().bold());
}

void AniLabel::SetFontBold(qint16 bFonbld) {
    QFont font = Label1->font();
    font.setBold(bFonbld != 0);
    SetLabelFont(font);
}

qint16 AniLabel::FontItalic() const {
    return FromBool(Label1->font().italic());
}

void AniLabel::SetFontItalic(qint16 bFonIta) {
    QFont font = Label1->font();
    font.setItalic(bFonIta != 0);
    SetLabelFont(font);
}

float AniLabel::FontSize() const {
    return sgFontSize;
}

void AniLabel::SetFontSize(float sgFonSiz) {
    sgFontSize = sgFonSiz;
    RequestLabelFontSize(sgFontSize);
}

qint16 AniLabel::FontStrikethru() const {
    return FromBool(Label1->font().strikeOut());
}

void AniLabel::SetFontStrikethru(qint16 bFonSS) {
    QFont font = Label1->font();
    font.setStrikeOut(bFonSS != 0);
    SetLabelFont(font);
}

qint16 AniLabel::FontUnderline() const {
    return FromBool(Label1->font().underline());
}

void AniLabel::SetFontUnderline(qint16 bFonUdr) {
    QFont font = Label1->font();
    font.setUnderline(bFonUdr != 0);
    SetLabelFont(font);
}

qint32 AniLabel::ForeColor() const {
    return BgrFromColor(Label1->palette().color(QPalette::WindowText));
}

void AniLabel::SetForeColor(qint32 lFCol) {
    const std::optional<QColor> color = ColorFromBgr(lFCol, Label1->palette());
    if (!color) {
        Refuse("ForeColor", QString::number(lFCol));
        return;
    }
    lForeColor = lFCol;
    SetLabelColor(*color);
}

float AniLabel::Height() const {
    return static_cast<float>(Label1->height() * twipsPerPixelY_);
}

void AniLabel::SetHeight(float sHt) {
    if (!(sHt >= 0) || sHt / twipsPerPixelY_ > QWIDGETSIZE_MAX) {
        Refuse("Height", QString::number(sHt));
        return;
    }
    Label1->resize(Label1->width(), TwipsToPixels(sHt, twipsPerPixelY_));
}

float AniLabel::Width() const {
    return static_cast<float>(Label1->width() * twipsPerPixelX_);
}

void AniLabel::SetWidth(float sWd) {
    if (!(sWd >= 0) || sWd / twipsPerPixelX_ > QWIDGETSIZE_MAX) {
        Refuse("Width", QString::number(sWd));
        return;
    }
    Label1->resize(TwipsToPixels(sWd, twipsPerPixelX_), Label1->height());
}

// ---- Timer1 ------------------------------------------------------------------------------------

qint16 AniLabel::TimerOn() const {
    return FromBool(timerEnabled_);
}

void AniLabel::SetTimerOn(qint16 bTmOn) {
    timerEnabled_ = bTmOn != 0;
    UpdateTimer();
}

qint32 AniLabel::TimerInterval() const {
    return timerInterval_;
}

// An interval of 0 keeps the timer quiet rather than firing on every pass of the event loop.
void AniLabel::SetTimerInterval(qint32 lTmItvl) {
    if (lTmItvl < 0) {
        Refuse("TimerInterval", QString::number(lTmItvl));
        return;
    }
    timerInterval_ = lTmItvl;
    UpdateTimer();
}

void AniLabel::AniOn() {
    SetTimerOn(kTrue);
}

void AniLabel::AniOff() {
    SetTimerOn(kFalse);
}

void AniLabel::UpdateTimer() {
    const bool run = timerEnabled_ && timerInterval_ > 0 && SeenOnScreen();
    if (!run) {
        Timer1->stop();
        return;
    }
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
            label1Pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = label1Pressed_ && Label1->isEnabled() &&
                               mouse->button() == Qt::LeftButton &&
                               Label1->rect().contains(mouse->position().toPoint());
            label1Pressed_ = false;
            if (click) {
                Label1_Click();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AniLabel::Label1_Click() {
    emit Click();
}

void AniLabel::Refuse(const char* property, const QString& value) {
    writeError_ = QStringLiteral("AniLabel.%1 cannot be %2; left as it was")
                      .arg(QLatin1String(property), value);
    qCWarning(lcPlimsa, "%s", qUtf8Printable(writeError_));
}

QString AniLabel::TakeWriteError() {
    return std::exchange(writeError_, QString());
}

// ---- the animation ---------------------------------------------------------------------------

qint16 AniLabel::AnimationStyle() const {
    return iAnimationStyle;
}

void AniLabel::SetAnimationStyle(qint16 iAniStyl) {
    iAnimationStyle = iAniStyl;
    SetCaption(stText);
    Label1->setVisible(true);
    SetLabelColor(ColorFromBgr(lForeColor, Label1->palette()).value_or(Qt::black));
    RequestLabelFontSize(sgFontSize);
}

void AniLabel::SeedRandomSource(quint32 seed) {
    random_.Seed(seed);
}

void AniLabel::Timer1_Timer() {
    switch (iAnimationStyle) {
    case AS_BLINK:
        Label1->setVisible(Label1->isHidden());
        break;
    case AS_COLCHG: {
        const double drawn = RoundHalfEven(static_cast<double>(random_.Next()) * 16777214.0);
        SetLabelColor(*ColorFromBgr(static_cast<qint32>(drawn), Label1->palette()));
        break;
    }
    case AS_MARQUEE_L:
    case AS_MARQUEE_R: {
        const qsizetype gap = GapLength();
        iStepCount = NextMarqueeStep(iStepCount, stText.size(), gap);
        SetCaption(MarqueeCaption(stText, gap, iStepCount, iAnimationStyle == AS_MARQUEE_L));
        break;
    }
    case AS_GROWBIG:
    case AS_GROWSMALL: {
        const bool grow = iAnimationStyle == AS_GROWBIG;
        iSizeCount = NextSizeStep(iSizeCount);
        const double factor = std::pow(grow ? 1.2 : 0.8, iSizeCount);
        RequestLabelFontSize(static_cast<float>(factor * static_cast<double>(sgFontSize)));
        if (RoundHalfEven(sgFontSize) == RoundHalfEven(LabelFontSizeInUse())) {
            RequestLabelFontSize(
                static_cast<float>(grow ? sgFontSize + iSizeCount : sgFontSize - iSizeCount));
        }
        break;
    }
    case AS_STEP:
        iStepCount = NextTypewriterStep(iStepCount, stText.size());
        SetCaption(TypewriterCaption(stText, iStepCount));
        break;
    default:
        break;
    }
}

qsizetype AniLabel::GapLength() {
    if (gapLength_ < 0) {
        gapLength_ = Cp932CharacterCount(stText);
    }
    return gapLength_;
}

// ---- Label1 helpers ---------------------------------------------------------------------------

void AniLabel::SetCaption(const QString& caption) {
    Label1->setText(caption);
    if (autoSize_) {
        Label1->adjustSize();
    }
}

void AniLabel::SetLabelColor(const QColor& color) {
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
    if (!(points > 0) || points > kLargestFontPoints) {
        return;
    }
    QFont font = Label1->font();
    font.setPointSizeF(points);
    SetLabelFont(font);
}

double AniLabel::LabelFontSizeInUse() const {
    return QFontInfo(Label1->font()).pointSizeF();
}

void AniLabel::ApplyFrame() {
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
    Label1->setAutoFillBackground(backStyle_ == 1);
}
