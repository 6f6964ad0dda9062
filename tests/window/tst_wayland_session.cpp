/*
 * Drives PreferXwaylandInWaylandSession through a table of session variables plus a flag standing
 * for a -platform argument, then reads back QT_QPA_PLATFORM as the platform chosen. Each row sets
 * or unsets all three variables in this process's own environment before the call, so no row
 * depends on what an earlier row left.
 */
#include "wayland_session.h"

#include <QTest>

// Which platform the calendar asks for, from the session's variables and its arguments.
class TestWaylandSession : public QObject {
    Q_OBJECT

    static void Set(const char* name, const QString& value) {
        // A null value unsets the variable, while an empty one sets it to an empty string, which
        // the second row relies on.
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value.toLocal8Bit());
        }
    }

private slots:
    void xwaylandUnlessAPlatformIsChosen_data() {
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("platformArgument");
        QTest::addColumn<QString>("chosen");
        // A null string: as an input it unsets the variable, and as the expected value it means
        // nothing was chosen.
        const QString none;
        QTest::newRow("a Wayland session with Xwayland") << "wayland-0"
                                                         << ":1" << none << false << "xcb";
        QTest::newRow("an empty QT_QPA_PLATFORM chooses nothing") << "wayland-0"
                                                                  << ":1"
                                                                  << "" << false << "xcb";
        QTest::newRow("the user's QT_QPA_PLATFORM wins") << "wayland-0"
                                                         << ":1"
                                                         << "wayland" << false << "wayland";
        QTest::newRow("the user's -platform argument wins") << "wayland-0"
                                                            << ":1" << none << true << none;
        QTest::newRow("no Xwayland: Qt's own choice")
            << "wayland-0" << none << none << false << none;
        QTest::newRow("an X11 session is left alone") << none << ":0" << none << false << none;
    }
    void xwaylandUnlessAPlatformIsChosen() {
        QFETCH(QString, wayland);
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QFETCH(bool, platformArgument);
        QFETCH(QString, chosen);
        Set("WAYLAND_DISPLAY", wayland);
        Set("DISPLAY", display);
        Set("QT_QPA_PLATFORM", platform);
        PreferXwaylandInWaylandSession(platformArgument);
        // An unset variable reads as a null string, and QString equality treats null and empty
        // alike, so a row expecting none also passes if the variable is left empty.
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
                     ? qEnvironmentVariable("QT_QPA_PLATFORM")
                     : QString(),
                 chosen);
    }
};

QTEST_GUILESS_MAIN(TestWaylandSession)
#include "tst_wayland_session.moc"
