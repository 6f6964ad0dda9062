// The notification area on a real X display with the window manager's own tray (icewm's, an
// XEmbed tray; run by x_desktop.sh): the icon is docked in the tray with its tooltip, and real
// clicks on it reach the window as the callback message.
#include "middle_press_log.h"
#include "notification_area.h"
#include "window_handles.h"
#include "x11_connection.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <QtEndian>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// An 88-byte record with the flags for message, icon and tooltip and the callback message 519.
QByteArray Record(quint32 window, quint32 icon, const QByteArray& tip) {
    QByteArray bytes(88, '\0');
    const quint32 numbers[] = {88, window, 1, 7, 519, icon};
    for (int i = 0; i < 6; ++i) {
        qToLittleEndian(numbers[i], bytes.data() + 4 * i);
    }
    bytes.replace(24, tip.size(), tip);
    return bytes;
}

// Standard output of xdotool, or nothing when it failed (said on stderr).
std::optional<QString> Xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("xdotool %s failed: %s", qUtf8Printable(arguments.join(' ')),
                 qUtf8Printable(process.errorString() + process.readAllStandardError()));
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The innermost X window under the pointer is one of this program's: the tray has docked the
// icon's window there, above its own.
bool PointerOverOwnWindow() {
    xcb_connection_t* connection = X11Connection();
    xcb_window_t window = X11RootWindow();
    for (;;) {
        const XcbReply<xcb_query_pointer_reply_t> reply(
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, window), nullptr));
        if (!reply) {
            return false;
        }
        const xcb_window_t child = reply->child;
        if (child == XCB_WINDOW_NONE) {
            break;
        }
        window = child;
    }
    for (const QWindow* own : QGuiApplication::allWindows()) {
        if (own->handle() != nullptr && own->winId() == window) {
            return true;
        }
    }
    return false;
}

} // namespace

class TestNotificationAreaX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // The window manager's taskbar puts up its tray a moment after the window manager.
        QTRY_VERIFY_WITH_TIMEOUT(NotificationAreaAvailable(), 20000);
    }

    void clicksOnTheDockedIcon() {
        MiddlePressLog window;
        QPixmap image(16, 16);
        image.fill(Qt::darkRed);
        const QIcon icon(image);
        const quint32 handle = WindowHandleOf(&window);
        QVERIFY(NotificationAreaRequest(0, Record(handle, IconHandleOf(icon), "VantuPelnor")));
        const QSystemTrayIcon* tray = NotifyIconOf(handle, 1);
        QVERIFY(tray != nullptr);

        // Docked: placed by the tray, away from where an undocked window would start.
        QTRY_VERIFY_WITH_TIMEOUT(
            tray->geometry().isValid() && tray->geometry().topLeft() != QPoint(0, 0), 10000);
        const QPoint centre = tray->geometry().center();
        QVERIFY(Xdotool(
            {"mousemove", "--sync", QString::number(centre.x()), QString::number(centre.y())}));
        QTRY_VERIFY(PointerOverOwnWindow());
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), QStringLiteral("VantuPelnor"), 10000);

        const struct {
            const char* button;
            const char* repeat;
            std::vector<QPointF> presses;
        } clicks[] = {
            {"3", "1", {{516, 0}}},
            {"1", "1", {{513, 0}}},
            {"1", "2", {{513, 0}, {515, 0}}},
            {"2", "1", {{519, 0}}},
        };
        for (const auto& click : clicks) {
            window.middlePresses.clear();
            QVERIFY(Xdotool({"click", "--repeat", click.repeat, "--delay", "80", click.button}));
            QTRY_COMPARE(window.middlePresses.size(), click.presses.size());
            QCOMPARE(window.middlePresses, click.presses);
            QTest::qWait(600); // apart from the next click, which is no double click then
        }

        QVERIFY(NotificationAreaRequest(2, Record(handle, 0, "")));
        QTRY_VERIFY(!PointerOverOwnWindow());
    }
};

QTEST_MAIN(TestNotificationAreaX11)
#include "tst_notification_area_x11.moc"
