// The notification area offscreen, where the desktop has none: its bookkeeping by window and
// number, its refusals, the tray icons it shows, and what reaches a window when the tray is
// acted on. Also the handle table and the mouse messages a window can receive.
#include "ansi_code_page.h"
#include "notification_area.h"
#include "window_handles.h"
#include "window_messages.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>
#include <QtEndian>
#include <memory>
#include <vector>

namespace {

constexpr quint32 kAdd = 0;
constexpr quint32 kModify = 1;
constexpr quint32 kDelete = 2;
constexpr quint32 kAllFlags = 7; // message, icon, tooltip
constexpr quint32 kMiddlePress = 519;

// An 88-byte record: cbSize 88, then window, id, flags, message and icon, little-endian, then
// the tooltip bytes filled with NULs to 64.
QByteArray Record(quint32 window, quint32 id, quint32 flags, quint32 message, quint32 icon,
                  const QByteArray& tip) {
    QByteArray bytes(88, '\0');
    const quint32 numbers[] = {88, window, id, flags, message, icon};
    for (int i = 0; i < 6; ++i) {
        qToLittleEndian(numbers[i], bytes.data() + 4 * i);
    }
    bytes.replace(24, tip.size(), tip);
    return bytes;
}

QIcon Filled(Qt::GlobalColor color) {
    QPixmap image(16, 16);
    image.fill(color);
    return QIcon(image);
}

// The window a notification reaches: keeps every mouse event it gets.
class MouseLog : public QWidget {
public:
    struct Event {
        QEvent::Type type;
        Qt::MouseButton button;
        QPointF position;
    };
    std::vector<Event> events;

protected:
    void mousePressEvent(QMouseEvent* event) override { Keep(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Keep(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { Keep(event); }
    void mouseMoveEvent(QMouseEvent* event) override { Keep(event); }

private:
    void Keep(QMouseEvent* event) {
        events.push_back({event->type(), event->button(), event->position()});
    }
};

} // namespace

class TestNotificationArea : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MouseLog> window_;
    quint32 handle_ = 0;
    QIcon icon_ = Filled(Qt::darkGreen);

    bool Add(quint32 id, const QByteArray& tip, quint32 flags = kAllFlags) {
        return NotificationAreaRequest(
            kAdd, Record(handle_, id, flags, kMiddlePress, IconHandleOf(icon_), tip));
    }

private slots:
    void initTestCase() {
        // Offscreen, every tray icon shown warns that the platform has no signal for a tray that
        // appears later; that is Qt's own business.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qobject.connect.warning=false"));
    }
    void init() {
        window_ = std::make_unique<MouseLog>();
        handle_ = WindowHandleOf(window_.get());
    }
    void cleanup() { window_.reset(); }

    // Runs first: the warning comes with the first icon of the process, and only then.
    void noNotificationAreaIsSaidOnce() {
        QVERIFY(!NotificationAreaAvailable());
        QTest::ignoreMessage(QtWarningMsg, "this desktop has no notification area: its icons "
                                           "show when one appears");
        QTest::failOnWarning(QRegularExpression("no notification area"));
        QVERIFY(Add(1, "first"));
        QVERIFY(Add(2, "second"));
        QVERIFY(NotifyIconOf(handle_, 1) != nullptr);
        QVERIFY(NotifyIconOf(handle_, 1)->isVisible());
    }

    void addModifyDelete() {
        QVERIFY(Add(1, "\x83\x79\x83\x8b\x83\x6d\x83\x41")); // ペルノア in code page 932
        QSystemTrayIcon* tray = NotifyIconOf(handle_, 1);
        QVERIFY(tray != nullptr);
        QCOMPARE(tray->toolTip(), QStringLiteral("ペルノア"));
        QCOMPARE(tray->icon().cacheKey(), icon_.cacheKey());

        // Only what the flags name is taken.
        const QIcon other = Filled(Qt::blue);
        QVERIFY(
            NotificationAreaRequest(kModify, Record(handle_, 1, 4, kMiddlePress,
                                                    IconHandleOf(other), QByteArray("Ab\0Cd", 5))));
        QCOMPARE(NotifyIconOf(handle_, 1), tray);
        QCOMPARE(tray->toolTip(), QStringLiteral("Ab"));
        QCOMPARE(tray->icon().cacheKey(), icon_.cacheKey());
        QVERIFY(NotificationAreaRequest(
            kModify, Record(handle_, 1, 2, kMiddlePress, IconHandleOf(other), "")));
        QCOMPARE(tray->toolTip(), QStringLiteral("Ab"));
        QCOMPARE(tray->icon().cacheKey(), other.cacheKey());

        QVERIFY(NotificationAreaRequest(kDelete, Record(handle_, 1, 0, 0, 0, "")));
        QCOMPARE(NotifyIconOf(handle_, 1), nullptr);
    }

    // The record's text in code page 932 both ways: ASCII as it is, but for the three controls
    // the code page's table swaps, alone or amid other text.
    void codePage932_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("the calendar's tip") << QByteArray("VantuPelnor") << "VantuPelnor";
        QTest::newRow("backslash and tilde") << QByteArray("C:\\~") << "C:\\~";
        QTest::newRow("0x1A is U+001C") << QByteArray("a\x1A") << QStringLiteral("a\u001C");
        QTest::newRow("0x1C is U+007F") << QByteArray("\x1C") << QStringLiteral("\u007F");
        QTest::newRow("0x7F is U+001A") << QByteArray("\x7F") << QStringLiteral("\u001A");
        QTest::newRow("ASCII and kana") << QByteArray("A\x83\x79") << "Aペ";
    }
    void codePage932() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(FromAnsiCodePage(bytes), text);
        QCOMPARE(ToAnsiCodePage(text), bytes);
    }

    // An icon without an image keeps its place as an empty square.
    void iconWithoutImage() {
        QVERIFY(
            NotificationAreaRequest(kAdd, Record(handle_, 1, kAllFlags, kMiddlePress, 0, "blank")));
        QSystemTrayIcon* tray = NotifyIconOf(handle_, 1);
        QVERIFY(tray != nullptr);
        QVERIFY(!tray->icon().isNull());
        QVERIFY(tray->isVisible());
    }

    // Every refusal answers false and leaves the icons as they were: icon 1 of the window with
    // its tooltip, and nothing under the record's key that was not there before.
    void refusals_data() {
        QTest::addColumn<quint32>("request");
        QTest::addColumn<QString>("window"); // "own", "zero" or "destroyed"
        QTest::addColumn<quint32>("id");
        QTest::addColumn<int>("size");
        QTest::addColumn<quint32>("cbSize");
        QTest::newRow("add over an icon that is there") << kAdd << "own" << 1u << 88 << 88u;
        QTest::newRow("modify of a missing icon") << kModify << "own" << 2u << 88 << 88u;
        QTest::newRow("delete of a missing icon") << kDelete << "own" << 2u << 88 << 88u;
        QTest::newRow("add for window 0") << kAdd << "zero" << 1u << 88 << 88u;
        QTest::newRow("modify for window 0") << kModify << "zero" << 1u << 88 << 88u;
        QTest::newRow("delete for window 0") << kDelete << "zero" << 1u << 88 << 88u;
        QTest::newRow("add for a window that is gone") << kAdd << "destroyed" << 1u << 88 << 88u;
        QTest::newRow("a record of 87 bytes") << kAdd << "own" << 2u << 87 << 88u;
        QTest::newRow("a record of 89 bytes") << kAdd << "own" << 2u << 89 << 88u;
        QTest::newRow("cbSize other than 88") << kAdd << "own" << 2u << 88 << 152u;
        QTest::newRow("unknown request") << 3u << "own" << 1u << 88 << 88u;
    }
    void refusals() {
        QFETCH(quint32, request);
        QFETCH(QString, window);
        QFETCH(quint32, id);
        QFETCH(int, size);
        QFETCH(quint32, cbSize);
        QVERIFY(Add(1, "kept"));
        QSystemTrayIcon* kept = NotifyIconOf(handle_, 1);

        quint32 recordWindow = handle_;
        if (window == "zero") {
            recordWindow = 0;
        } else if (window == "destroyed") {
            auto gone = std::make_unique<QWidget>();
            recordWindow = WindowHandleOf(gone.get());
        }
        QByteArray record = Record(recordWindow, id, kAllFlags, kMiddlePress,
                                   IconHandleOf(Filled(Qt::red)), "changed");
        record.resize(size);
        qToLittleEndian(cbSize, record.data());
        QVERIFY(!NotificationAreaRequest(request, record));

        QCOMPARE(NotifyIconOf(handle_, 1), kept);
        QCOMPARE(kept->toolTip(), QStringLiteral("kept"));
        QCOMPARE(kept->icon().cacheKey(), icon_.cacheKey());
        if (!(recordWindow == handle_ && id == 1)) {
            QCOMPARE(NotifyIconOf(recordWindow, id), nullptr);
        }
    }

    // Icons are told apart by window and number: several on one window, each removed alone.
    void iconsByWindowAndNumber() {
        MouseLog otherWindow;
        const quint32 otherHandle = WindowHandleOf(&otherWindow);
        QVERIFY(Add(1, "one"));
        QVERIFY(Add(2, "two"));
        QVERIFY(NotificationAreaRequest(
            kAdd, Record(otherHandle, 1, kAllFlags, kMiddlePress, 0, "other")));
        QVERIFY(NotificationAreaRequest(kDelete, Record(handle_, 2, 0, 0, 0, "")));
        QCOMPARE(NotifyIconOf(handle_, 2), nullptr);
        QCOMPARE(NotifyIconOf(handle_, 1)->toolTip(), QStringLiteral("one"));
        QCOMPARE(NotifyIconOf(otherHandle, 1)->toolTip(), QStringLiteral("other"));
    }

    // Nothing could receive the icon's messages once its window is gone.
    void iconGoesWithItsWindow() {
        QVERIFY(Add(1, "window's"));
        window_.reset();
        QCOMPARE(NotifyIconOf(handle_, 1), nullptr);
        QVERIFY(!NotificationAreaRequest(kDelete, Record(handle_, 1, 0, 0, 0, "")));
    }

    // What the tray reports reaches the window as the callback message, the middle-button
    // press, at x = the mouse message that occurred over the icon.
    void mouseOverTheIcon_data() {
        QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
        QTest::addColumn<int>("x");
        QTest::newRow("right press (context request)") << QSystemTrayIcon::Context << 516;
        QTest::newRow("left press") << QSystemTrayIcon::Trigger << 513;
        QTest::newRow("left double click") << QSystemTrayIcon::DoubleClick << 515;
        QTest::newRow("middle press") << QSystemTrayIcon::MiddleClick << 519;
    }
    void mouseOverTheIcon() {
        QFETCH(QSystemTrayIcon::ActivationReason, reason);
        QFETCH(int, x);
        QVERIFY(Add(1, "VantuPelnor"));
        emit NotifyIconOf(handle_, 1)->activated(reason);
        QTRY_COMPARE(window_->events.size(), 1u);
        QCOMPARE(window_->events[0].type, QEvent::MouseButtonPress);
        QCOMPARE(window_->events[0].button, Qt::MiddleButton);
        QCOMPARE(window_->events[0].position, QPointF(x, 0));
    }

    // An activation of no known kind, and any activation before a record named the message
    // (NIF_MESSAGE), send nothing.
    void nothingWithoutAMessage() {
        QVERIFY(Add(1, "quiet", 6));
        QSystemTrayIcon* tray = NotifyIconOf(handle_, 1);
        emit tray->activated(QSystemTrayIcon::Context);
        emit tray->activated(QSystemTrayIcon::Unknown);
        QCoreApplication::processEvents();
        QCOMPARE(window_->events.size(), 0u);

        QVERIFY(NotificationAreaRequest(kModify, Record(handle_, 1, 1, kMiddlePress, 0, "")));
        emit tray->activated(QSystemTrayIcon::Unknown);
        emit tray->activated(QSystemTrayIcon::Context);
        QTRY_COMPARE(window_->events.size(), 1u);
        QCOMPARE(window_->events[0].position, QPointF(516, 0));
    }

    // Each mouse message as the event of its kind, at the signed point of lParam.
    void windowMessages_data() {
        QTest::addColumn<quint32>("message");
        QTest::addColumn<QEvent::Type>("type");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("move") << 0x0200u << QEvent::MouseMove << Qt::NoButton;
        QTest::newRow("left down") << 0x0201u << QEvent::MouseButtonPress << Qt::LeftButton;
        QTest::newRow("left up") << 0x0202u << QEvent::MouseButtonRelease << Qt::LeftButton;
        QTest::newRow("left double") << 0x0203u << QEvent::MouseButtonDblClick << Qt::LeftButton;
        QTest::newRow("right down") << 0x0204u << QEvent::MouseButtonPress << Qt::RightButton;
        QTest::newRow("right up") << 0x0205u << QEvent::MouseButtonRelease << Qt::RightButton;
        QTest::newRow("right double") << 0x0206u << QEvent::MouseButtonDblClick << Qt::RightButton;
        QTest::newRow("middle down") << 0x0207u << QEvent::MouseButtonPress << Qt::MiddleButton;
        QTest::newRow("middle up") << 0x0208u << QEvent::MouseButtonRelease << Qt::MiddleButton;
        QTest::newRow("middle double")
            << 0x0209u << QEvent::MouseButtonDblClick << Qt::MiddleButton;
    }
    void windowMessages() {
        QFETCH(quint32, message);
        QFETCH(QEvent::Type, type);
        QFETCH(Qt::MouseButton, button);
        window_->setMouseTracking(true);                             // moves without a button held
        QVERIFY(PostWindowMessage(handle_, message, 1, 0xFFFE0204)); // x 516, y -2
        QTRY_COMPARE(window_->events.size(), 1u);
        QCOMPARE(window_->events[0].type, type);
        QCOMPARE(window_->events[0].button, button);
        QCOMPARE(window_->events[0].position, QPointF(516, -2));
    }
    void windowMessagesNotDelivered() {
        QVERIFY(!PostWindowMessage(handle_, 0x0010, 0, 0)); // no mouse message
        QVERIFY(!PostWindowMessage(handle_, 0x020A, 0, 0)); // the wheel: none of ours
        QVERIFY(!PostWindowMessage(0, 0x0207, 1, 0x0204));  // no window
        auto gone = std::make_unique<QWidget>();
        const quint32 goneHandle = WindowHandleOf(gone.get());
        gone.reset();
        QVERIFY(!PostWindowMessage(goneHandle, 0x0207, 1, 0x0204)); // no window has it
        QCoreApplication::processEvents();
        QCOMPARE(window_->events.size(), 0u);
    }

    void windowHandles() {
        QVERIFY(handle_ != 0);
        QCOMPARE(WindowHandleOf(window_.get()), handle_);
        QCOMPARE(WindowOfHandle(handle_), window_.get());
        QCOMPARE(WindowHandleOf(nullptr), 0u);
        QCOMPARE(WindowOfHandle(0), nullptr);

        auto other = std::make_unique<QWidget>();
        const quint32 otherHandle = WindowHandleOf(other.get());
        QVERIFY(otherHandle != 0 && otherHandle != handle_);
        other.reset();
        QCOMPARE(WindowOfHandle(otherHandle), nullptr);
        QWidget later;
        const quint32 laterHandle = WindowHandleOf(&later);
        QVERIFY(laterHandle != otherHandle && laterHandle != handle_);
    }

    void iconHandles() {
        const quint32 handle = IconHandleOf(icon_);
        QVERIFY(handle != 0);
        const QIcon copy = icon_;
        QCOMPARE(IconHandleOf(copy), handle);
        QCOMPARE(IconOfHandle(handle).cacheKey(), icon_.cacheKey());
        const quint32 otherHandle = IconHandleOf(Filled(Qt::yellow));
        QVERIFY(otherHandle != 0 && otherHandle != handle);
        QCOMPARE(IconHandleOf(QIcon()), 0u);
        QVERIFY(IconOfHandle(0).isNull());
        // Windows and icons never share a number.
        QVERIFY(handle != handle_);
        QVERIFY(WindowOfHandle(handle) == nullptr);
        QVERIFY(IconOfHandle(handle_).isNull());
    }
};

QTEST_MAIN(TestNotificationArea)
#include "tst_notification_area.moc"
