#include "wayland_session.h"

#include <QTest>
#include <vector>

// Which platform the calendar asks for, from the session's variables and its arguments.
class TestWaylandSession : public QObject {
    Q_OBJECT

    static void Set(const char* name, const QString& value) {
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
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("chosen");
        const QString none;
        QTest::newRow("a Wayland session with Xwayland") << "wayland-0"
                                                         << ":1" << none << QStringList() << "xcb";
        QTest::newRow("an empty QT_QPA_PLATFORM chooses nothing") << "wayland-0"
                                                                  << ":1"
                                                                  << "" << QStringList() << "xcb";
        QTest::newRow("the user's QT_QPA_PLATFORM wins") << "wayland-0"
                                                         << ":1"
                                                         << "wayland" << QStringList() << "wayland";
        QTest::newRow("the user's -platform wins")
            << "wayland-0"
            << ":1" << none << QStringList{"-platform", "wayland"} << none;
        QTest::newRow("the user's --platform wins")
            << "wayland-0"
            << ":1" << none << QStringList{"--platform", "wayland"} << none;
        QTest::newRow("no Xwayland: Qt's own choice")
            << "wayland-0" << none << none << QStringList() << none;
        QTest::newRow("an X11 session is left alone")
            << none << ":0" << none << QStringList() << none;
    }
    void xwaylandUnlessAPlatformIsChosen() {
        QFETCH(QString, wayland);
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QFETCH(QStringList, arguments);
        QFETCH(QString, chosen);
        Set("WAYLAND_DISPLAY", wayland);
        Set("DISPLAY", display);
        Set("QT_QPA_PLATFORM", platform);
        std::vector<QByteArray> texts{"Pelnor"};
        for (const QString& argument : arguments) {
            texts.push_back(argument.toLocal8Bit());
        }
        std::vector<const char*> argv;
        for (const QByteArray& text : texts) {
            argv.push_back(text.constData());
        }
        PreferXwaylandInWaylandSession(static_cast<int>(argv.size()), argv.data());
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
                     ? qEnvironmentVariable("QT_QPA_PLATFORM")
                     : QString(),
                 chosen);
    }
};

QTEST_GUILESS_MAIN(TestWaylandSession)
#include "tst_wayland_session.moc"
