// The wait for a window to come on or go off the screen, on a real X display with a window
// manager that frames its windows: when it returns, the state is the one asked for, frame and
// all; a state that never comes ends the wait at its bound.
#include "screen_backdrop.h"
#include "viewable_wait.h"
#include "x11_connection.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

uint8_t MapState(xcb_window_t window) {
    xcb_connection_t* connection = X11Connection();
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    return attributes ? attributes->map_state : uint8_t{XCB_MAP_STATE_UNMAPPED};
}

xcb_window_t ParentOf(xcb_window_t window) {
    xcb_connection_t* connection = X11Connection();
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return tree ? tree->parent : xcb_window_t{XCB_WINDOW_NONE};
}

} // namespace

class TestViewableWait : public QObject {
    Q_OBJECT

private slots:
    void onAndOffTheScreen() {
        QVERIFY(X11Connection() != nullptr);
        QWidget window;
        window.resize(200, 100);
        for (int round = 0; round < 3; ++round) {
            window.show();
            WaitUntilOnScreen(&window);
            const auto id = static_cast<xcb_window_t>(window.winId());
            QCOMPARE(MapState(id), uint8_t{XCB_MAP_STATE_VIEWABLE});
            const xcb_window_t frame = ParentOf(id);
            QVERIFY(frame != X11RootWindow()); // the window manager framed it

            window.hide();
            WaitUntilOffScreen(&window);
            QCOMPARE(MapState(id), uint8_t{XCB_MAP_STATE_UNMAPPED});
            QVERIFY(MapState(frame) != XCB_MAP_STATE_VIEWABLE);
        }
    }

    void aStateThatNeverComesEndsAtTheBound() {
        QWidget never;
        never.winId(); // made, never shown
        QVERIFY(!WaitForViewable(static_cast<xcb_window_t>(never.winId()), true, 100));
        QVERIFY(WaitForViewable(static_cast<xcb_window_t>(never.winId()), false, 100));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestViewableWait test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_viewable_wait_x11.moc"
