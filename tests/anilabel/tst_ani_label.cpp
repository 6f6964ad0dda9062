// The AniLabel control as a host uses it: the Plimsa library registered in a private
// registry, the control created by ProgID under a host widget, every member reached by
// dispatch id.
#include "component/component_activation.h"
#include "component/component_loader.h"
#include "component/dispatch.h"
#include "private_copy.h"
#include "temp_home.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <thread>

namespace {

const QString kPlimsaLibrary = PrivateCopyOf(QStringLiteral(PLIMSA_LIBRARY_PATH));

enum DispId : qint32 {
    kAlignment = 0x68030013,
    kAppearance = 0x68030012,
    kAutoSize = 0x68030011,
    kBackColor = 0x68030010,
    kBackStyle = 0x6803000F,
    kBorderStyle = 0x6803000E,
    kText = 0x6803000D,
    kEnabled = 0x6803000C,
    kFontName = 0x6803000B,
    kFontBold = 0x6803000A,
    kFontItalic = 0x68030009,
    kFontSize = 0x68030008,
    kFontStrikethru = 0x68030007,
    kFontUnderline = 0x68030006,
    kForeColor = 0x68030005,
    kHeight = 0x68030004,
    kWidth = 0x68030003,
    kTimerOn = 0x68030002,
    kTimerInterval = 0x68030001,
    kAnimationStyle = 0x68030000,
    kAniOn = 0x60030016,
    kAniOff = 0x60030017,
};

const QString kWarning =
    QStringLiteral("注意！ 日本語を選択する場合は日本語のフォントを指定してください");

} // namespace

// A host form's handler for the control's Click event.
class ClickHost : public QObject {
    Q_OBJECT

public:
    int clicks = 0;

public slots:
    void AniLabel1_Click() { ++clicks; }
};

class TestAniLabel : public QObject {
    Q_OBJECT

private:
    TempHome home_;
    const ComponentLibrary* plimsa_ = nullptr;
    std::unique_ptr<QWidget> host_;
    QObject* control_ = nullptr;

    // The helpers hand back whether they worked, with the reason on stderr, for the test to
    // check: a QVERIFY inside a helper would end only the helper, not the test.
    bool Put(qint32 dispId, const QVariant& value) {
        const DispatchResult result = PutProperty(*control_, dispId, value);
        if (!result.ok) {
            qWarning("%s", qUtf8Printable(result.error));
        }
        return result.ok;
    }
    // Invalid when the read failed.
    QVariant Get(qint32 dispId) {
        const DispatchResult result = GetProperty(*control_, dispId);
        if (!result.ok) {
            qWarning("%s", qUtf8Printable(result.error));
        }
        return result.value;
    }
    bool Call(qint32 dispId) {
        const DispatchResult result = InvokeMethod(*control_, dispId);
        if (!result.ok) {
            qWarning("%s", qUtf8Printable(result.error));
        }
        return result.ok;
    }
    // One tick of Timer1, as its timeout delivers it.
    bool Tick() {
        if (!QMetaObject::invokeMethod(control_, "Timer1_Timer")) {
            qWarning("AniLabel's Timer1_Timer cannot be called");
            return false;
        }
        return true;
    }
    QLabel* Label1() const { return control_->findChild<QLabel*>(QStringLiteral("Label1")); }
    QTimer* Timer1() const { return control_->findChild<QTimer*>(QStringLiteral("Timer1")); }
    QString Caption() const { return Label1()->text(); }
    double RequestedSize() const { return Label1()->font().pointSizeF(); }

    // The caption after each tick; the list ends early when a tick fails.
    QStringList CaptionsOfTicks(int count) {
        QStringList captions;
        for (int i = 0; i < count && Tick(); ++i) {
            captions << Caption();
        }
        return captions;
    }
    bool Ticks(int count) { return CaptionsOfTicks(count).size() == count; }

private slots:
    void initTestCase() {
        QString error;
        plimsa_ = LoadComponentLibrary(kPlimsaLibrary, &error);
        QVERIFY2(plimsa_ != nullptr, qUtf8Printable(error));
        QCOMPARE(plimsa_->registerServer(), kResultOk);
    }

    // Every test gets a fresh control under a host that is not shown, as the customisation
    // dialog is loaded hidden.
    void init() {
        host_ = std::make_unique<QWidget>();
        host_->resize(400, 100);
        const Activation made = CreateObject(QStringLiteral("Plimsa.AniLabel"), host_.get());
        QVERIFY2(made.object != nullptr, qUtf8Printable(made.error));
        control_ = made.object;
        QCOMPARE(control_->parent(), host_.get());
        QVERIFY(Label1() && Timer1());
    }
    void cleanup() {
        host_.reset();
        control_ = nullptr;
    }

    void creationSettings() {
        auto* widget = qobject_cast<QWidget*>(control_);
        QVERIFY(widget);
        // 1755 x 420 twips and the label at 45, 30, 1635 x 330, at 15 twips a pixel.
        QCOMPARE(widget->size(), QSize(117, 28));
        QCOMPARE(Label1()->geometry(), QRect(3, 2, 109, 22));
        QCOMPARE(Caption(), QStringLiteral("AniLabel"));
        QCOMPARE(Get(kTimerOn), QVariant::fromValue<qint16>(-1));
        QCOMPARE(Get(kTimerInterval), QVariant::fromValue<qint32>(100));
        QCOMPARE(Get(kAnimationStyle), QVariant::fromValue<qint16>(0));
        QCOMPARE(Get(kText), QVariant(QString()));
        QCOMPARE(Get(kFontSize), QVariant::fromValue<float>(0));
        QCOMPARE(Get(kWidth).toFloat(), 1635.0f);
        QCOMPARE(Get(kHeight).toFloat(), 330.0f);
        QVERIFY(Ticks(3));
        QCOMPARE(Caption(), QStringLiteral("AniLabel"));
    }

    void firstCaptionWrite_data() {
        QTest::addColumn<qint32>("dispId");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Text") << qint32(kText) << QVariant(QStringLiteral("abc")) << "abc";
        QTest::newRow("AnimationStyle alone empties it")
            << qint32(kAnimationStyle) << QVariant(0) << "";
        QTest::newRow("ForeColor leaves it") << qint32(kForeColor) << QVariant(255) << "AniLabel";
        QTest::newRow("FontSize leaves it") << qint32(kFontSize) << QVariant(11.0) << "AniLabel";
    }
    void firstCaptionWrite() {
        QFETCH(qint32, dispId);
        QFETCH(QVariant, value);
        QFETCH(QString, caption);
        QVERIFY(Put(dispId, value));
        QCOMPARE(Caption(), caption);
    }

    void textAnimations_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("marquee left, AB")
            << "AB" << 3 << QStringList{"B ", "  ", "  ", "  ", " A", "AB", "B ", "  "};
        QTest::newRow("marquee right, AB")
            << "AB" << 4 << QStringList{" A", "  ", "  ", "  ", "B ", "AB", " A", "  "};
        QTest::newRow("typewriter, ABC")
            << "ABC" << 7 << QStringList{"AB", "ABC", "A", "AB", "ABC", "A"};
        QTest::newRow("marquee left, empty") << "" << 3 << QStringList{"", "", ""};
        QTest::newRow("marquee right, empty") << "" << 4 << QStringList{"", "", ""};
        QTest::newRow("typewriter, empty") << "" << 7 << QStringList{"", "", ""};
        // k = 3: 日 makes E5 65, a lead byte with its trail, 本 makes 2C 67, two characters.
        QTest::newRow("marquee left, Japanese")
            << "日本" << 3 << QStringList{"本 ", "  ", "  ", " 日", "日本"};
    }
    void textAnimations() {
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(QStringList, captions);
        QVERIFY(Put(kText, text));
        QVERIFY(Put(kAnimationStyle, style));
        QCOMPARE(Caption(), text);
        QCOMPARE(CaptionsOfTicks(int(captions.size())), captions);
        // The counter did not move on an empty text: a real text starts from position 0.
        if (text.isEmpty()) {
            QVERIFY(Put(kText, QStringLiteral("AB")));
            const QString afterOne = style == 3 ? "B " : style == 4 ? " A" : "AB";
            QCOMPARE(CaptionsOfTicks(1), QStringList{afterOne});
        }
    }

    // One marquee cycle takes L + k ticks; k comes from the code-page-932 reading of the text.
    void marqueeCycleLength_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cycle");
        QTest::newRow("ASCII, k = 2L") << "Hello" << 5 + 10;
        QTest::newRow("kana, lead byte A2 stands alone") << QString(QChar(0x30A2)) << 1 + 2;
        QTest::newRow("the customisation warning") << kWarning << 32 + 57;
    }
    void marqueeCycleLength() {
        QFETCH(QString, text);
        QFETCH(int, cycle);
        QVERIFY(Put(kText, text));
        QVERIFY(Put(kAnimationStyle, 3));
        int ticks = 0;
        do {
            QVERIFY(Tick());
            ++ticks;
        } while (Caption() != text && ticks < 1000);
        QCOMPARE(ticks, cycle);
        QCOMPARE(Caption().size(), text.size());
    }

    void switchingStylesSharesTheCounter() {
        QVERIFY(Put(kText, QStringLiteral("ABC")));
        QVERIFY(Put(kAnimationStyle, 3));
        QCOMPARE(CaptionsOfTicks(2), (QStringList{"BC ", "C  "}));
        QVERIFY(Put(kAnimationStyle, 7)); // restores the caption, keeps the counter at 2
        QCOMPARE(Caption(), QStringLiteral("ABC"));
        QCOMPARE(CaptionsOfTicks(2), (QStringList{"A", "AB"}));
        // A shorter text wraps a counter beyond its range at the next tick.
        QVERIFY(Put(kText, QStringLiteral("Z")));
        QCOMPARE(CaptionsOfTicks(2), (QStringList{"Z", "Z"}));
    }

    // Requested sizes; the label draws whole pixels (11 pt is 11.25 pt at 96 dpi), and where
    // that rounds back to the stored size the fallback steps in.
    void growAndShrink_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QList<double>>("requested");
        const auto f = [](double value) { return double(float(value)); };
        QTest::newRow("grow from 11")
            << 5 << 11.0 << QList<double>{f(13.2), f(15.84), 11, f(13.2), f(15.84), 11};
        QTest::newRow("grow from 2, fallback to 3") << 5 << 2.0 << QList<double>{3, f(2.88), 2, 3};
        QTest::newRow("shrink from 11") << 6 << 11.0 << QList<double>{f(8.8), f(7.04), 11};
        QTest::newRow("shrink from 2, fallback to 1") << 6 << 2.0 << QList<double>{1, f(1.28), 2};
        // The fallback asks for 0 and -1 points: the label keeps the size it has.
        QTest::newRow("shrink from 1, fallback at or below 0")
            << 6 << 1.0 << QList<double>{f(0.8), f(0.64), 1};
    }
    void growAndShrink() {
        QFETCH(int, style);
        QFETCH(double, stored);
        QFETCH(QList<double>, requested);
        QVERIFY(Put(kFontSize, stored));
        QVERIFY(Put(kAnimationStyle, style));
        QCOMPARE(RequestedSize(), stored);
        for (const double size : requested) {
            QVERIFY(Tick());
            QCOMPARE(RequestedSize(), size);
            QCOMPARE(Get(kFontSize).toDouble(), stored);
        }
        QVERIFY(Put(kAnimationStyle, style));
        QCOMPARE(RequestedSize(), stored);
    }

    // Never written, the stored size is 0: the grow ticks ask for 0 points and nothing changes.
    void growWithoutStoredSize() {
        const double before = RequestedSize();
        QVERIFY(Put(kAnimationStyle, 5));
        QVERIFY(Ticks(3));
        QCOMPARE(RequestedSize(), before);
    }

    // Seeded with 20240229, the single-precision draws are 0.882016063, 0.911650836,
    // 0.0230052527 and 0.897520781; each times 16777214, rounded half to even, is a colour in
    // 0x00BBGGRR.
    void randomColourKeepsTheStoredColour() {
        QVERIFY(QMetaObject::invokeMethod(control_, "SeedRandomSource", Q_ARG(quint32, 20240229)));
        QVERIFY(Put(kForeColor, 255));
        QVERIFY(Put(kAnimationStyle, 2));
        const struct {
            qint32 bgr;
            QColor shown;
        } ticks[] = {
            {14797772, QColor(204, 203, 225)}, // 0xE1CBCC
            {15294961, QColor(241, 97, 233)},  // 0xE961F1
            {385964, QColor(172, 227, 5)},     // 0x05E3AC
            {15057898, QColor(234, 195, 229)}, // 0xE5C3EA
        };
        for (const auto& tick : ticks) {
            QVERIFY(Tick());
            QCOMPARE(Get(kForeColor).toInt(), tick.bgr);
            QCOMPARE(Label1()->palette().color(QPalette::WindowText), tick.shown);
        }
        QVERIFY(Put(kAnimationStyle, 2));
        QCOMPARE(Get(kForeColor).toInt(), 255);
        QCOMPARE(Label1()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }

    // A system colour is the desktop's (the application's palette), whatever colour the control
    // gave its label before: 0x80000007 is the menu text colour.
    void systemColoursAreTheDesktops() {
        const QPalette before = QGuiApplication::palette();
        QPalette desktop = before;
        desktop.setColor(QPalette::WindowText, QColor(1, 2, 3));
        QGuiApplication::setPalette(desktop);
        QVERIFY(Put(kForeColor, 255));
        QVERIFY(Put(kForeColor, qint32(0x80000007)));
        QCOMPARE(Label1()->palette().color(QPalette::WindowText), QColor(1, 2, 3));
        // After a random colour, writing the style brings the stored system colour back.
        QVERIFY(QMetaObject::invokeMethod(control_, "SeedRandomSource", Q_ARG(quint32, 20240229)));
        QVERIFY(Put(kAnimationStyle, 2));
        QVERIFY(Tick());
        QCOMPARE(Label1()->palette().color(QPalette::WindowText), QColor(204, 203, 225));
        QVERIFY(Put(kAnimationStyle, 0));
        QCOMPARE(Label1()->palette().color(QPalette::WindowText), QColor(1, 2, 3));
        // The same bits written unsigned name the same colour.
        QVERIFY(Put(kForeColor, 255));
        QVERIFY(Put(kForeColor, 0x80000007u));
        QCOMPARE(Label1()->palette().color(QPalette::WindowText), QColor(1, 2, 3));
        QGuiApplication::setPalette(before);
    }

    void styleOutsideTheEnumeration() {
        QVERIFY(Put(kText, QStringLiteral("AB")));
        QVERIFY(Put(kForeColor, 0x00FF00));
        QVERIFY(Put(kAnimationStyle, 3));
        QVERIFY(Ticks(2));
        QVERIFY(Put(kAnimationStyle, 1));
        QVERIFY(Tick());
        QVERIFY(Label1()->isHidden());
        QVERIFY(Put(kAnimationStyle, 9));
        QCOMPARE(Caption(), QStringLiteral("AB"));
        QVERIFY(!Label1()->isHidden());
        QCOMPARE(CaptionsOfTicks(3), (QStringList{"AB", "AB", "AB"}));
        QVERIFY(!Label1()->isHidden());
        QCOMPARE(Get(kAnimationStyle), QVariant::fromValue<qint16>(9));
    }

    void aniOffWhileBlinkedAway() {
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
        QVERIFY(Put(kTimerInterval, 5));
        QVERIFY(Put(kText, QStringLiteral("blink")));
        QVERIFY(Put(kAnimationStyle, 1));
        QTRY_VERIFY(Label1()->isHidden());
        QVERIFY(Call(kAniOff));
        QCOMPARE(Get(kTimerOn), QVariant::fromValue<qint16>(0));
        QVERIFY(!Timer1()->isActive());
        QTest::qWait(40);
        QVERIFY(Label1()->isHidden());
        QVERIFY(Put(kAnimationStyle, 1));
        QVERIFY(!Label1()->isHidden());
        QVERIFY(Call(kAniOn));
        QCOMPARE(Get(kTimerOn), QVariant::fromValue<qint16>(-1));
        QVERIFY(Timer1()->isActive());
    }

    // A hidden control's timer is stopped, whatever TimerOn says; shown, it picks up where it
    // stopped.
    void nothingRunsUnseen() {
        QVERIFY(Put(kTimerInterval, 10));
        QVERIFY(Put(kText, QStringLiteral("AB")));
        QVERIFY(Put(kAnimationStyle, 3));
        QVERIFY(!Timer1()->isActive());
        QCOMPARE(Get(kTimerOn), QVariant::fromValue<qint16>(-1));
        QTest::qWait(50);
        QCOMPARE(Caption(), QStringLiteral("AB"));

        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
        QVERIFY(Timer1()->isActive());
        QCOMPARE(Timer1()->interval(), 10);
        QTRY_COMPARE(Caption(), QStringLiteral("  "));
        host_->hide();
        QVERIFY(!Timer1()->isActive());
        const QString stoppedAt = Caption();
        QTest::qWait(50);
        QCOMPARE(Caption(), stoppedAt);
        QCOMPARE(Get(kTimerOn), QVariant::fromValue<qint16>(-1));

        // Switched off while hidden, it stays off when shown.
        QVERIFY(Call(kAniOff));
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
        QVERIFY(!Timer1()->isActive());
        QVERIFY(Call(kAniOn));
        QVERIFY(Timer1()->isActive());
        // An interval of 0 stops the ticks rather than spinning.
        QVERIFY(Put(kTimerInterval, 0));
        QVERIFY(!Timer1()->isActive());
        QCOMPARE(Get(kTimerOn), QVariant::fromValue<qint16>(-1));
        QVERIFY(Put(kTimerInterval, 10));
        QVERIFY(Timer1()->isActive());
        host_->showMinimized();
        QTRY_VERIFY(!Timer1()->isActive());
        host_->showNormal();
        QTRY_VERIFY(Timer1()->isActive());
    }

    // The library counts its live controls for DllCanUnloadNow: here the one under the host and
    // a second one, and none once the host took them with it.
    void canUnloadOnlyWithoutLiveControls() {
        QCOMPARE(plimsa_->canUnloadNow(), kResultFalse);
        const Activation second = CreateObject(QStringLiteral("Plimsa.AniLabel"), host_.get());
        QVERIFY2(second.object != nullptr, qUtf8Printable(second.error));
        QCOMPARE(plimsa_->canUnloadNow(), kResultFalse);
        delete control_;
        control_ = nullptr;
        QCOMPARE(plimsa_->canUnloadNow(), kResultFalse);
        host_.reset();
        QCOMPARE(plimsa_->canUnloadNow(), kResultOk);
    }

    void clickComesOnlyFromTheLabel() {
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
        ClickHost handler;
        const DispatchResult connected = ConnectEvent(*control_, 1, handler, "AniLabel1_Click()");
        QVERIFY2(connected.ok, qUtf8Printable(connected.error));
        auto* widget = qobject_cast<QWidget*>(control_);
        QTest::mouseClick(Label1(), Qt::LeftButton);
        QCOMPARE(handler.clicks, 1);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(1, 1)); // outside Label1
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(115, 26));
        QTest::mouseClick(Label1(), Qt::RightButton);
        QCOMPARE(handler.clicks, 1);
        // Pressed on the label but released outside it is no click.
        QTest::mousePress(Label1(), Qt::LeftButton);
        QTest::mouseRelease(Label1(), Qt::LeftButton, {}, QPoint(-2, -2));
        QCOMPARE(handler.clicks, 1);
        QVERIFY(Put(kEnabled, 0));
        QTest::mouseClick(Label1(), Qt::LeftButton);
        QCOMPARE(handler.clicks, 1);
    }

    void propertyWrites_data() {
        QTest::addColumn<qint32>("dispId");
        QTest::addColumn<QVariant>("value");
        // What reads back; none where the write is refused and everything stays as it was.
        QTest::addColumn<QVariant>("read");
        const auto i16 = [](int v) { return QVariant::fromValue<qint16>(qint16(v)); };
        const auto i32 = [](int v) { return QVariant::fromValue<qint32>(v); };
        QTest::newRow("Alignment centre") << qint32(kAlignment) << QVariant(2) << i16(2);
        QTest::newRow("Appearance flat") << qint32(kAppearance) << QVariant(0) << i16(0);
        QTest::newRow("AutoSize on") << qint32(kAutoSize) << QVariant(-1) << i16(-1);
        QTest::newRow("BackColor") << qint32(kBackColor) << QVariant(0x123456) << i32(0x123456);
        QTest::newRow("BackStyle transparent") << qint32(kBackStyle) << QVariant(0) << i16(0);
        QTest::newRow("BorderStyle single") << qint32(kBorderStyle) << QVariant(1) << i16(1);
        QTest::newRow("Enabled off") << qint32(kEnabled) << QVariant(0) << i16(0);
        QTest::newRow("FontBold, any non-zero is true")
            << qint32(kFontBold) << QVariant(1) << i16(-1);
        QTest::newRow("FontItalic") << qint32(kFontItalic) << QVariant(-1) << i16(-1);
        QTest::newRow("FontStrikethru") << qint32(kFontStrikethru) << QVariant(-1) << i16(-1);
        QTest::newRow("FontUnderline") << qint32(kFontUnderline) << QVariant(-1) << i16(-1);
        QTest::newRow("ForeColor") << qint32(kForeColor) << QVariant(255) << i32(255);
        QTest::newRow("Width in twips")
            << qint32(kWidth) << QVariant(1500.0) << QVariant::fromValue(1500.0f);
        QTest::newRow("Height in twips")
            << qint32(kHeight) << QVariant(300.0) << QVariant::fromValue(300.0f);
        QTest::newRow("TimerInterval") << qint32(kTimerInterval) << QVariant(50) << i32(50);
        QTest::newRow("Alignment 5 refused") << qint32(kAlignment) << QVariant(5) << QVariant();
        QTest::newRow("ForeColor -5 refused") << qint32(kForeColor) << QVariant(-5) << QVariant();
        QTest::newRow("ForeColor above 24 bits refused")
            << qint32(kForeColor) << QVariant(0x01000000) << QVariant();
        QTest::newRow("Width below 0 refused") << qint32(kWidth) << QVariant(-15.0) << QVariant();
        QTest::newRow("TimerInterval below 0 refused")
            << qint32(kTimerInterval) << QVariant(-1) << QVariant();
        // Values beyond the member's type are refused, not cut to fit (70000 would be 4464).
        QTest::newRow("AnimationStyle 70000 refused")
            << qint32(kAnimationStyle) << QVariant(70000) << QVariant();
        QTest::newRow("AnimationStyle -32769 refused")
            << qint32(kAnimationStyle) << QVariant(-32769) << QVariant();
        QTest::newRow("AnimationStyle 32767 taken")
            << qint32(kAnimationStyle) << QVariant(32767) << i16(32767);
        QTest::newRow("TimerOn 65536 refused") << qint32(kTimerOn) << QVariant(65536) << QVariant();
        QTest::newRow("TimerInterval beyond 32 bits refused")
            << qint32(kTimerInterval) << QVariant(qint64(1) << 32) << QVariant();
        QTest::newRow("ForeColor beyond 32 bits refused")
            << qint32(kForeColor) << QVariant((qint64(1) << 32) + 255) << QVariant();
        QTest::newRow("FontSize beyond single precision refused")
            << qint32(kFontSize) << QVariant(1e300) << QVariant();
    }
    void propertyWrites() {
        QFETCH(qint32, dispId);
        QFETCH(QVariant, value);
        QFETCH(QVariant, read);
        const QVariant before = Get(dispId);
        const DispatchResult written = PutProperty(*control_, dispId, value);
        const bool refused = !read.isValid();
        QCOMPARE(written.ok, !refused);
        if (refused) {
            QVERIFY2(written.error.contains(QStringLiteral("cannot be")),
                     qUtf8Printable(written.error));
        }
        QCOMPARE(Get(dispId), read.isValid() ? read : before);
        // A refusal is handed over once: the next write succeeds.
        QVERIFY(PutProperty(*control_, kTimerInterval, 100).ok);
    }

    void fontNameAndAutoSize() {
        QVERIFY(Put(kFontName, QStringLiteral("DejaVu Serif")));
        QCOMPARE(Label1()->font().family(), QStringLiteral("DejaVu Serif"));
        QVERIFY(!Get(kFontName).toString().isEmpty());
        QVERIFY(Put(kAutoSize, -1));
        QVERIFY(Put(kText, QStringLiteral("a much longer text than the label was made for")));
        QCOMPARE(Label1()->size(), Label1()->sizeHint());
    }

    // What the customisation dialog does when it loads, in its order.
    void hostSequence() {
        QVERIFY(Put(kForeColor, 255));
        QVERIFY(Put(kAutoSize, true));
        QVERIFY(Put(kFontSize, 11.0));
        QVERIFY(Put(kFontBold, true));
        QVERIFY(Put(kTimerInterval, 50));
        QVERIFY(Put(kText, kWarning));
        QVERIFY(Put(kAnimationStyle, 3));
        QCOMPARE(Caption(), kWarning);
        QCOMPARE(Label1()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(Label1()->font().bold());
        QCOMPARE(RequestedSize(), 11.0);
        QCOMPARE(CaptionsOfTicks(1), QStringList{kWarning.mid(1) + ' '});
        QCOMPARE(Label1()->size(), Label1()->sizeHint());
    }

    // 40000 characters need a marquee counter beyond 16 bits; it runs, and wraps early.
    void overlongTextDoesNotOverflow() {
        const QString text(40000, QLatin1Char('x'));
        QVERIFY(Put(kText, text));
        QVERIFY(Put(kAnimationStyle, 3));
        QCOMPARE(CaptionsOfTicks(2), (QStringList{text.mid(1) + ' ', text.mid(2) + "  "}));
        QVERIFY(Put(kAnimationStyle, 7));
        QCOMPARE(CaptionsOfTicks(1), QStringList{text.left(4)});
    }

    void toolboxPicture() {
        const QMetaObject* meta = control_->metaObject();
        const int index = meta->indexOfClassInfo("ToolboxPicture");
        QVERIFY(index >= 0);
        const QPixmap picture(QString::fromLatin1(meta->classInfo(index).value()));
        QCOMPARE(picture.size(), QSize(16, 15));
    }

    void noControlWhereNoWidgetCanLive() {
        QObject plainParent;
        const Activation underObject =
            CreateObject(QStringLiteral("Plimsa.AniLabel"), &plainParent);
        QVERIFY(underObject.object == nullptr);
        QVERIFY2(underObject.error.contains(QStringLiteral("created no object under a QObject")),
                 qUtf8Printable(underObject.error));
        Activation onWorker;
        std::thread worker(
            [&onWorker] { onWorker = CreateObject(QStringLiteral("Plimsa.AniLabel")); });
        worker.join();
        QVERIFY(onWorker.object == nullptr);
        QVERIFY2(onWorker.error.contains(QStringLiteral("created no object")),
                 qUtf8Printable(onWorker.error));
    }

    void unknownMembersAreRefused() {
        QVERIFY(!GetProperty(*control_, 0x68030014).ok);
        QVERIFY(!InvokeMethod(*control_, QStringLiteral("show")).ok);
        QVERIFY(!PutProperty(*control_, QStringLiteral("windowTitle"), QStringLiteral("x")).ok);
    }
};

QTEST_MAIN(TestAniLabel)
#include "tst_ani_label.moc"
