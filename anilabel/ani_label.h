#pragma once
// AniLabel: a label that animates itself on a timer (blink, random colour, marquee left or
// right, growing or shrinking font, typewriter). A composite of the inner label Label1 and
// the inner timer Timer1; hosts reach it through its dispatch interface.
#include "caption_label.h"
#include "uniform_source.h"

#include <QTimer>
#include <QWidget>

class AniLabel : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{3b8e6f0a-52c1-4d7e-9f24-6a1c0d5e8b37}")
    Q_CLASSINFO("ProgId", "Plimsa.AniLabel")
    Q_CLASSINFO("ToolboxPicture", ":/plimsa/AniLabel.xpm")
    Q_CLASSINFO("DispId:0x68030013", "Alignment")
    Q_CLASSINFO("DispId:0x68030012", "Appearance")
    Q_CLASSINFO("DispId:0x68030011", "AutoSize")
    Q_CLASSINFO("DispId:0x68030010", "BackColor")
    Q_CLASSINFO("DispId:0x6803000F", "BackStyle")
    Q_CLASSINFO("DispId:0x6803000E", "BorderStyle")
    Q_CLASSINFO("DispId:0x6803000D", "Text")
    Q_CLASSINFO("DispId:0x6803000C", "Enabled")
    Q_CLASSINFO("DispId:0x6803000B", "FontName")
    Q_CLASSINFO("DispId:0x6803000A", "FontBold")
    Q_CLASSINFO("DispId:0x68030009", "FontItalic")
    Q_CLASSINFO("DispId:0x68030008", "FontSize")
    Q_CLASSINFO("DispId:0x68030007", "FontStrikethru")
    Q_CLASSINFO("DispId:0x68030006", "FontUnderline")
    Q_CLASSINFO("DispId:0x68030005", "ForeColor")
    Q_CLASSINFO("DispId:0x68030004", "Height")
    Q_CLASSINFO("DispId:0x68030003", "Width")
    Q_CLASSINFO("DispId:0x68030002", "TimerOn")
    Q_CLASSINFO("DispId:0x68030001", "TimerInterval")
    Q_CLASSINFO("DispId:0x68030000", "AnimationStyle")
    Q_CLASSINFO("DispId:0x60030016", "AniOn")
    Q_CLASSINFO("DispId:0x60030017", "AniOff")
    Q_CLASSINFO("EventDispId:0x00000001", "Click")
    Q_PROPERTY(qint64 Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(qint64 Appearance READ Appearance WRITE SetAppearance)
    Q_PROPERTY(qint64 AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(qint64 BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(qint64 BackStyle READ BackStyle WRITE SetBackStyle)
    Q_PROPERTY(qint64 BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(qint64 Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(qint64 FontBold READ FontBold WRITE SetFontBold)
    Q_PROPERTY(qint64 FontItalic READ FontItalic WRITE SetFontItalic)
    Q_PROPERTY(double FontSize READ FontSize WRITE SetFontSize)
    Q_PROPERTY(qint64 FontStrikethru READ FontStrikethru WRITE SetFontStrikethru)
    Q_PROPERTY(qint64 FontUnderline READ FontUnderline WRITE SetFontUnderline)
    Q_PROPERTY(qint64 ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(double Height READ Height WRITE SetHeight)
    Q_PROPERTY(double Width READ Width WRITE SetWidth)
    Q_PROPERTY(qint64 TimerOn READ TimerOn WRITE SetTimerOn)
    Q_PROPERTY(qint64 TimerInterval READ TimerInterval WRITE SetTimerInterval)
    Q_PROPERTY(qint64 AnimationStyle READ AnimationStyle WRITE SetAnimationStyle)

public:
    // The values of AnimationStyle.
    enum AniSt : qint16 {
        AS_OFF = 0,
        AS_BLINK = 1,
        AS_COLCHG = 2,
        AS_MARQUEE_L = 3,
        AS_MARQUEE_R = 4,
        AS_GROWBIG = 5,
        AS_GROWSMALL = 6,
        AS_STEP = 7,
    };

    explicit AniLabel(QWidget* parent = nullptr);

    // Booleans cross the interface as 16-bit True = -1, False = 0; any non-zero value written
    // counts as True. A value the label cannot take (an unknown alignment, a negative size, a
    // number that is no colour) leaves everything as it was, says so on stderr and comes back
    // to the host as the write's error.
    // Numbers cross in wide carriers (64-bit integers, double) although the members are 16-bit,
    // 32-bit or single precision: the component layer converts a host's value to the carrier,
    // and a narrower carrier would cut 70000 to 4464 before the control could see it. A value
    // outside the member's own type is refused like any other.
    qint64 Alignment() const;
    void SetAlignment(qint64 iAli);
    qint64 Appearance() const;
    void SetAppearance(qint64 iAper);
    qint64 AutoSize() const;
    void SetAutoSize(qint64 bASiz);
    qint64 BackColor() const;
    void SetBackColor(qint64 lBCol);
    qint64 BackStyle() const;
    void SetBackStyle(qint64 iBStyl);
    qint64 BorderStyle() const;
    void SetBorderStyle(qint64 iBrdSt);
    QString Text() const;
    void SetText(const QString& sTxt);
    qint64 Enabled() const;
    void SetEnabled(qint64 bAble);
    QString FontName() const;
    void SetFontName(const QString& stFonNam);
    qint64 FontBold() const;
    void SetFontBold(qint64 bFonbld);
    qint64 FontItalic() const;
    void SetFontItalic(qint64 bFonIta);
    double FontSize() const;
    void SetFontSize(double sgFonSiz);
    qint64 FontStrikethru() const;
    void SetFontStrikethru(qint64 bFonSS);
    qint64 FontUnderline() const;
    void SetFontUnderline(qint64 bFonUdr);
    qint64 ForeColor() const;
    void SetForeColor(qint64 lFCol);
    double Height() const;
    void SetHeight(double sHt);
    double Width() const;
    void SetWidth(double sWd);
    qint64 TimerOn() const;
    void SetTimerOn(qint64 bTmOn);
    qint64 TimerInterval() const;
    void SetTimerInterval(qint64 lTmItvl);
    qint64 AnimationStyle() const;
    void SetAnimationStyle(qint64 iAniStyl);

    Q_INVOKABLE void AniOn();
    Q_INVOKABLE void AniOff();

    // Why the last property write was refused, or an empty text; forgets it. The component
    // layer asks after each write, so a refusal comes back to the host from that write.
    Q_INVOKABLE QString TakeWriteError();

    // Makes the random colours a repeatable sequence (for tests and demonstrations); outside
    // the dispatch interface.
    Q_INVOKABLE void SeedRandomSource(quint32 seed);

signals:
    // The user clicked Label1; a click elsewhere on the control raises nothing.
    void Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Timer1_Timer();

private:
    void Label1_Click();

    // Timer1 runs only while it is enabled, has an interval and the control can be seen, so a
    // hidden control never wakes the process. Minimising its window sends the control a hide
    // event, restoring it a show event.
    void UpdateTimer();
    bool SeenOnScreen() const;

    void Refuse(const char* property, const QString& value);
    // False, with the write refused, when the value is no 16-bit integer.
    bool Takes16Bits(const char* property, qint64 value);
    void SetCaption(const QString& caption);
    void SetLabelColor(const QColor& color);
    void SetLabelFont(const QFont& font);
    // Asks Label1 for a size in points; a request of 0 points or less (or beyond what can be
    // drawn) leaves the label at the size it has.
    void RequestLabelFontSize(double points);
    // The size Label1 actually draws with, after the font system's own rounding.
    double LabelFontSizeInUse() const;
    void ApplyFrame();
    void ApplyBackground();
    qsizetype GapLength();

    CaptionLabel* Label1 = new CaptionLabel(this);
    QTimer* Timer1 = new QTimer(this);
    double twipsPerPixelX_ = 15;
    double twipsPerPixelY_ = 15;

    // The stored values.
    qint16 iAnimationStyle = AS_OFF;
    qint16 iStepCount = 0;
    qint16 iSizeCount = 0;
    QString stText;
    float sgFontSize = 0;
    qint32 lForeColor = 0;

    // Timer1's own state: what TimerOn and TimerInterval read, whether or not it runs.
    bool timerEnabled_ = true;
    qint32 timerInterval_ = 100; // milliseconds, as at creation

    bool autoSize_ = false;
    bool threeD_ = true;
    qint16 backStyle_ = 1;
    qint16 borderStyle_ = 0;
    QColor backColor_;

    qsizetype gapLength_ = -1; // k for stText, worked out at the first marquee tick
    UniformSource random_;
    QString writeError_;
    bool label1Pressed_ = false;
};
