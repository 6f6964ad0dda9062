// The calendar's tray-icon client with the real Trelvo library registered in a private
// registry and the desktop's own notification area (offscreen: none, which the area says once):
// the icon put up for the window with its tooltip, the icon's right press reaching the window as
// the press the client decodes, and the icon gone when taken down (twice is harmless).
#include "component/component_loader.h"
#include "notification_area.h"
#include "private_copy.h"
#include "temp_home.h"
#include "tray_icon_client.h"
#include "window_handles.h"

#include <QMouseEvent>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>
#include <vector>

namespace {

// The window a notification reaches: keeps the presses it gets.
class PressLog : public QWidget {
public:
    std::vector<std::pair<int, QPointF>> presses; // Form_MouseDown's button mask, pixels

protected:
    void mousePressEvent(QMouseEvent* event) override {
        presses.emplace_back(event->button() == Qt::MiddleButton ? 4 : 0, event->position());
    }
};

} // namespace

class TestTrayIconClient : public QObject {
    Q_OBJECT
    TempHome home_;

private slots:
    // Nothing registered: no icon, one line, and the window's own right press opens the menu.
    void withoutTheLibraryTheMenuIsOnTheWindow() {
        PressLog window;
        TrayIconClient client;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^no tray icon: "));
        client.PutUp(window);
        QVERIFY(!client.HasObject());
        QVERIFY(client.MenuOnWindow());
        client.Release();
        client.TakeDown();
    }

    void iconUpPressedAndDown() {
        QString error;
        const ComponentLibrary* trelvo =
            LoadComponentLibrary(PrivateCopyOf(QStringLiteral(TRELVO_LIBRARY_PATH)), &error);
        QVERIFY2(trelvo != nullptr, qUtf8Printable(error));
        QCOMPARE(trelvo->registerServer(), kResultOk);
        QTest::ignoreMessage(QtWarningMsg, "this desktop has no notification area: its icons "
                                           "show when one appears");
        PressLog window;
        TrayIconClient client;
        client.PutUp(window);
        QVERIFY(client.HasObject());
        QVERIFY(client.MenuOnWindow()); // no area offscreen: the icon waits for one

        const quint32 handle = WindowHandleOf(&window);
        QSystemTrayIcon* shown = NotifyIconOf(handle, 1);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->toolTip(), QStringLiteral("VantuPelnor"));
        emit shown->activated(QSystemTrayIcon::Context);
        QTRY_COMPARE(window.presses.size(), 1u);
        const auto [button, position] = window.presses.front();
        constexpr double kTwipsPerPixel = 15;
        QVERIFY(TrayIconClient::IsIconRightPress(
            button, static_cast<float>(position.x() * kTwipsPerPixel), kTwipsPerPixel));
        // The icon's other reports are not its right press.
        emit shown->activated(QSystemTrayIcon::Trigger);
        QTRY_COMPARE(window.presses.size(), 2u);
        QVERIFY(!TrayIconClient::IsIconRightPress(
            window.presses.back().first,
            static_cast<float>(window.presses.back().second.x() * kTwipsPerPixel), kTwipsPerPixel));

        client.TakeDown();
        QVERIFY(!client.HasObject());
        QCOMPARE(NotifyIconOf(handle, 1), nullptr);
        client.TakeDown();
    }
};

QTEST_MAIN(TestTrayIconClient)
#include "tst_tray_icon_client.moc"
